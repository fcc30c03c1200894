#pragma once

#include "platform/host/layout/Handles.h"
#include "platform/host/tracking/Snapping.h"
#include "platform/host/tracking/TrackerData.h"
#include "standin/host/layout/Nodes.h"

namespace standin {

/// What a hit-test handler's boss has besides the handler: the rectangle and the list of hits.
inline constexpr ClassID kHitTestBoss = ClassID::Named("HitTestBoss");

inline constexpr RealRVXColor kPasteboardColor{0.8, 0.8, 0.8};

/// Paints an area of the pasteboard in its colour, and leaves that colour set.
void FillPasteboard(IGraphicsPort* port, const LXRect& area);

struct LayoutData : CLXUnknown<ILayoutData> {
    using CLXUnknown::CLXUnknown;

    IDocument* GetDocument() const override { return QueryDocumentOf(spread.dataBase); }
    UIDRef GetSpreadRef() const override { return spread; }
    /// The topmost.
    UID GetCurrentLayerUID() const override;

    ISnapTo* GetSnapTo() const override { return snapTo.Get(); }
    void SetSnapTo(ISnapTo* snap) override { snapTo = snap; }

    UIDRef spread;
    WeakPtr<ISnapTo> snapTo;
};

struct ViewMoveData : CLXUnknown<IViewMoveData> {
    using CLXUnknown::CLXUnknown;

    struct Move {
        std::unique_ptr<UIDList> items;
        LXPoint where;
        int32 flags = 0;
        bool16 alreadySelected = false;
        std::unique_ptr<UIDList> extraItems;
    };

    void Set(std::unique_ptr<UIDList> items, const LXPoint& where, int32 flags, bool16 alreadySelected,
             std::unique_ptr<UIDList> extraItems) override
    {
        move = {std::move(items), where, flags, alreadySelected, std::move(extraItems)};
    }

    Move move;
};

/// Has a view of kLayoutViewBoss show the spread, and gives it a selection of page items.
void ShowSpread(IControlView* view, const Node* spread);
/// Makes the view, its document and its selection those of the active context.
void MakeFrontView(IControlView* view);
/// The view's spread if that is a master; else all of the document's that are not.
std::vector<Node*> SpreadsIn(const ILXUnknown* view);
/// Those of the selected items: of their points while points are being selected, else of their boxes.
std::vector<InterfacePtr<IHandleShape>> QuerySelectedHandleShapes(const IControlView* view);

enum class Hits { kFirst, kAll };

/// Walks from the node with a handler, whose boss is like kHitTestBoss, and answers what it lists for a
/// rectangle of the view's window.
UIDList HitTest(IControlView* view, const Node* start, const ILXUnknown* handlerBoss, const LXRect& hitRect,
                Hits wanted);

void InstallLayoutView();

} // namespace standin
