#pragma once

#include "platform/host/Document.h"
#include "platform/host/layout/HitTesting.h"
#include "platform/host/layout/LiveRedraw.h"
#include "standin/host/layout/Nodes.h"

namespace standin {

// A plug-in adds the handle shapes to these classes.
inline constexpr ClassID kSpreadBoss = ClassID::Named("SpreadBoss");
inline constexpr ClassID kLayerBoss = ClassID::Named("LayerBoss");
/// An item with paths, which may hold an image or text.
inline constexpr ClassID kSplineBoss = ClassID::Named("SplineBoss");
inline constexpr ClassID kGroupBoss = ClassID::Named("GroupBoss");
inline constexpr ClassID kImageBoss = ClassID::Named("ImageBoss");
inline constexpr ClassID kGuideBoss = ClassID::Named("GuideBoss");
inline constexpr ClassID kTextContentBoss = ClassID::Named("TextContentBoss");
/// Holds one item that stands in text.
inline constexpr ClassID kInlineBoss = ClassID::Named("InlineBoss");

/// How far a spread reaches beyond its page.
inline constexpr LXReal kPasteboardMargin = 300;
inline constexpr RealRVXColor kLayerBlue{0, 0.4, 1};
inline constexpr RealRVXColor kFrameFill{0.9, 0.9, 0.8};

struct Layer : CLXUnknown<ILayerInfo> {
    using CLXUnknown::CLXUnknown;

    UID GetColorUID() const override { return color; }
    bool16 IsShown() const override { return isShown; }
    bool16 IsNonPrinting() const override { return isNonPrinting; }
    bool16 IsLocked() const override { return isLocked; }

    UID color;
    bool isShown = true;
    bool isNonPrinting = false;
    bool isLocked = false;
};

struct ItemLock : CLXUnknown<IItemLock> {
    using CLXUnknown::CLXUnknown;

    bool16 IsLocked(bool16 orInLockedItem) const override;

    bool isLocked = false;
};

struct Frame : CLXUnknown<IFrameData> {
    using CLXUnknown::CLXUnknown;

    bool16 HasContent() const override { return Peek<IHierarchy>(this)->GetChildCount() > 0; }
    UID GetTextContentUID() const override;
    UID GetParentUID() const override { return Peek<IHierarchy>(this)->GetParentUID(); }

    // Both count only while it holds text.
    int32 portState = 0;
    bool barsPorts = false;
};

/// A test puts it on a document, whose pages then have a grid.
struct GridPrefs : CLXUnknown<IGridPrefs> {
    using CLXUnknown::CLXUnknown;

    LXReal GetGutter(int32) const override { return gutter; }

    LXReal gutter = 0;
};

struct Guide : CLXUnknown<IGuideThresholdData> {
    using CLXUnknown::CLXUnknown;

    LXReal GetViewThreshold() const override { return viewThreshold; }

    LXReal viewThreshold = 0;
};

/// Says which operation of a handler its node is for.
class VisitorHelper : public CLXUnknown<IVisitorHelper> {
public:
    using Operation = bool16 (IBaseHandler::*)(IVisitorHelper*, IBaseVisitor*);

    VisitorHelper(ILXUnknown* boss, Operation operation) : CLXUnknown(boss), fOperation(operation) {}

    bool16 Accept(IBaseVisitor* visitor) override
    {
        return (visitor->GetHandler()->*fOperation)(this, visitor);
    }

private:
    Operation fOperation;
};

// Each puts a new node on top of the parent's others, in the parent's coordinates. The database holds it.

/// With one page, and no layer yet.
Node* AddSpread(const IDocument* document, const LXRect& page, bool isMaster = false);
Node* AddLayer(Node* spread, const RealRVXColor& color = kLayerBlue);
/// A node of any of the classes, without paths or a box.
Node* AddNode(Node* parent, ClassID bossClass);
Node* AddPath(Node* parent, const std::vector<LXPathPoint>& points, bool isOpen);
/// Its points go clockwise from the left top.
Node* AddFrame(Node* parent, const LXRect& box);
/// A frame with an empty story of its own.
Node* AddTextFrame(Node* parent, const LXRect& box);
Node* AddImage(Node* frame, const LXRect& box);
/// The box has no width, or no height.
Node* AddGuide(Node* layer, const LXRect& line);

/// Oldest first.
std::vector<Node*> SpreadsOf(const IDocument* document);
/// In the order of the spread's children.
std::vector<Node*> PagesOf(const Node* spread);

void InstallLayout();

} // namespace standin
