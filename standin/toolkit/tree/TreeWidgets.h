#pragma once

#include "platform/host/InLineEditing.h"
#include "platform/toolkit/EventHandlers.h"
#include "platform/toolkit/ListBox.h"
#include "platform/toolkit/Views.h"
#include "standin/host/Clock.h"

// The toolkit's own parts of a tree view, a list box and their rows.

namespace standin {

/// Scroll bars are those among the tree's children, and a step is a list's cell, which is never divided.
class TreeViewAttributes : public CLXUnknown<ITreeViewAttributes> {
public:
    using CLXUnknown::CLXUnknown;

    bool16 ShouldDisplayRootNode() const override { return showsRoot; }
    bool16 HasScrollBar(Axis axis) const override;
    int32 GetScrollStep(Axis axis) const override;
    int32 GetScrollStepDivisor(Axis) const override { return 1; }

    bool showsRoot = false;
};

/// A field with a border, and a trim around its rows while it has key focus. It has the tree's manager catch up
/// before it draws.
class TreeView : public KSPanelView {
public:
    using KSPanelView::KSPanelView;

    void Draw(IViewPort* viewPort, HRGN updateRegion) override;
    void KS_Draw(ksaui::inkrig::Inkrig* canvas) const override;
};

/// Paints the hilite behind the selected rows.
class NodePanelView : public KSPanelView {
public:
    using KSPanelView::KSPanelView;

    void KS_Draw(ksaui::inkrig::Inkrig* canvas) const override;
};

/// Keeps a press on a row from reaching the tree as one on its background.
class NodePanelEH : public KSHostedWidgetEH {
public:
    using KSHostedWidgetEH::KSHostedWidgetEH;

    bool16 BaseHandlePointerEvent(IEvent* event) override;
};

/// The triangle in a row whose node has children.
class ExpanderView : public KSControlView {
public:
    using KSControlView::KSControlView;

    void KS_Draw(ksaui::inkrig::Inkrig* canvas) const override;
};

/// A click expands or collapses the row's node; with Option, all below it too.
class ExpanderEH : public KSHostedWidgetEH {
public:
    using KSHostedWidgetEH::KSHostedWidgetEH;

    bool16 LButtonDn(IEvent* event) override;
};

/// The pre-child handler of a list box's row: it tells the list's controller of a left press.
class ListRowPreChildEH : public KSHostedWidgetEH {
public:
    using KSHostedWidgetEH::KSHostedWidgetEH;

    bool16 LButtonDn(IEvent* event) override;
};

class StringWidthTracker : public CLXUnknown<IStringWidthTracker> {
public:
    using CLXUnknown::CLXUnknown;

    void StringAdded(const LXString& string, int32 index) override;
    void StringReplaced(const LXString& string, int32 index) override { fWidths.at(index) = WidthOf(string); }
    void StringRemoved(int32 index) override { fWidths.erase(fWidths.begin() + index); }
    void Clear() override { fWidths.clear(); }
    /// Enough for the widest string, and never less than the node panel.
    LXReal GetRowWidth() const override;

private:
    LXReal WidthOf(const LXString& string) const;

    std::vector<LXReal> fWidths;
};

/// Begins the editing of its row when the time comes, unless the row shows another node by then.
class EditScheduler : public CLXUnknown<IScheduler> {
public:
    using CLXUnknown::CLXUnknown;

    void Schedule(uint32 milliseconds) override;
    void Cancel() override { fTimer.Stop(); }

private:
    Timer fTimer;
};

/// The node of the row that the widget is, or is in; invalid when it is in none.
NodeID NodeOfRow(const ILXUnknown* widget);

} // namespace standin
