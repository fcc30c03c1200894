/*
 * Switches a panel between detail levels, each a list of widget IDs. Every ShowDetailLevel hands
 * its own arrangement to ChangeLevel, which checks the level, announces the change, runs the
 * arrangement and then stores the level. RotateDetailLevel and AddToSet call the virtual
 * ShowDetailLevel, so they use the arrangement of the derived class. The arrangements share the
 * steps of hiding, showing and stacking children, and differ in what they resize afterwards. The
 * control set variant instead works out its level from what is visible.
 */
#include "windows/panels/SetsDetailControllers.h"

#include "platform/host/Session.h"
#include "platform/host/Stream.h"
#include "platform/host/palettes/PanelManager.h"
#include "platform/toolkit/PanelControlData.h"

namespace {

/// The stored level that stands for the default level.
constexpr int16 kUnknownLevel = 9999;

bool Holds(const R8Vector<WidgetID>& set, const IControlView* widget)
{
    // A null widget counts as being in no set, so callers may pass the result of a failed lookup.
    return widget && IndexIn(set, widget->GetWidgetID()) != kNotFound;
}

/// Shows the panel's children in the set, and hides the others.
void ShowOnly(const ILXUnknown* object, const R8Vector<WidgetID>& set)
{
    const InterfacePtr<IPanelControlData> panel{object};
    for (int32 i = 0; panel && i < panel->Length(); ++i) {
        if (IControlView* child = panel->GetWidget(i))
            child->Show(Holds(set, child));
    }
}

/// Lines the set up from the left along the top edge. Answers the width of the line.
LXReal LineUpFromLeft(const ILXUnknown* panel, const R8Vector<WidgetID>& set)
{
    LXReal width = 0;
    // The order of the set decides the places, not that of the children. An ID without a widget
    // takes no room: widths of 40 and 25 with a missing widget between them give positions 0 and
    // 40, and a line of 65.
    for (const WidgetID& id : set) {
        if (IControlView* widget = FindDescendant(panel, id)) {
            widget->MoveTo({width, 0});
            width += widget->GetFrame().Width();
        }
    }
    return width;
}

} // namespace

void SetsPanelDetailController::RotateDetailLevel()
{
    const int16 level = GetDetailLevel();
    // With three sets the levels run 2, 1, 0 and then 2 again. With no sets the result is -1,
    // which ChangeLevel turns down.
    ShowDetailLevel(static_cast<int16>((level > 0 ? level : GetNumDetailLevels()) - 1));
}

void SetsPanelDetailController::ShowDetailLevel(int16 level)
{
    ChangeLevel(level, [this](const WidgetSet& set) {
        // Invalidates the panel at its old size, before children disappear and the frame may
        // shrink.
        ErasePanel();
        // The call hides the children as well as answering their IDs, so it must run even if the
        // answer did not matter. The IDs include children that were hidden already.
        if (IndexIn(HideChildrenOutside(set), kAccompaniedWidgetID) != kNotFound)
            HideCompanionWidget();
        ShowChildrenIn(set);
        ResizePanelTo(StackFromTop(set));
    });
}

void SetsPanelDetailController::ReadWrite(ILXStream* stream, ImplementationID)
{
    // The same calls read and write, so their order is the stored format: level, sets, default
    // level.
    stream->XferInt16(fLevel);
    stream->XferList(fSets,
                     [=](WidgetSet& set) { stream->XferList(set, [=](WidgetID& id) { stream->XferID(id); }); });
    stream->XferInt16(fDefaultLevel);
    // This has to wait until the default level has been read. A stored 9999 with a default of 1
    // gives level 1.
    if (stream->IsReading() && fLevel == kUnknownLevel)
        fLevel = fDefaultLevel;
}

void SetsPanelDetailController::AddToSet(int16 level, const WidgetID& widget)
{
    // A missing level or a duplicate ends here, before the object is marked as changed.
    if (!IsIndexIn(fSets, level) || IndexIn(fSets[level], widget) != kNotFound)
        return;

    PreDirty();
    fSets[level].push_back(widget);
    if (level == GetDetailLevel())
        ShowDetailLevel(level);
}

bool16 SetsPanelDetailController::RemoveFromSet(int16 level, const WidgetID& widget)
{
    // A level without a set and a widget that is not in the set both come out as kNotFound.
    const int32 index = IsIndexIn(fSets, level) ? IndexIn(fSets[level], widget) : kNotFound;
    if (index == kNotFound)
        return false;

    PreDirty();
    fSets[level].erase(fSets[level].begin() + index);
    return true;
}

void SetsPanelDetailController::ErasePanel()
{
    if (InterfacePtr<IControlView> view{this}; view && view->IsVisible(/*mustBeInWindow=*/true))
        view->Invalidate();
}

void SetsPanelDetailController::ChangeLevel(int16 level, const std::function<void(const WidgetSet&)>& arrange)
{
    if (!IsIndexIn(fSets, level))
        return;

    PreDirty();
    // A copy, since the observers of a widget that comes or goes may edit the sets.
    arrange(WidgetSet{fSets[level]});
    // Stored last, so fLevel still holds the old level while the children are being arranged.
    fLevel = level;
}

auto SetsPanelDetailController::HideChildrenOutside(const WidgetSet& set) -> WidgetSet
{
    WidgetSet hidden;
    for (const auto& child : ChildrenOf(this)) {
        if (!Holds(set, child)) {
            child->Hide();
            hidden.push_back(child->GetWidgetID());
        }
    }
    return hidden;
}

void SetsPanelDetailController::ShowChildrenIn(const WidgetSet& set)
{
    for (const auto& child : ChildrenOf(this)) {
        if (Holds(set, child))
            child->Show();
    }
}

LXReal SetsPanelDetailController::StackFromTop(const WidgetSet& set)
{
    LXReal height = 0;
    for (const WidgetID& id : set) {
        if (IControlView* widget = FindDescendant(this, id)) {
            // Only the top changes; the widget keeps its left edge. Heights of 20 and 30 give tops
            // of 0 and 20, and a stack of 50.
            widget->MoveTo({widget->GetFrame().left, height});
            height += widget->GetFrame().Height();
        }
    }
    return height;
}

void SetsPanelDetailController::HideCompanionWidget()
{
    // The companion is looked up from an enclosing panel, because HideChildrenOutside covers just
    // this panel's own children.
    const auto outerPanel = QueryEnclosing<IPanelControlData>(QueryEnclosing<ILXUnknown>(this));
    if (IControlView* companion = FindDescendant(outerPanel, kCompanionWidgetID))
        companion->Hide();
}

void SetsPanelDetailController::ResizePanelTo(LXReal height)
{
    const InterfacePtr<IControlView> view{this};
    if (!view)
        return;

    view->Resize({view->GetFrame().Width(), height});
    const auto sizes = UtilsBoss::QueryUtils<IPanelSizeUtils>();
    if (!sizes || !sizes->ManagesPanel(view))
        return;
    // If the panel's size is managed, the managed size has the last word. When 120 was asked for
    // and 150 is the managed height, the panel takes the managed size, width included.
    if (const auto size = sizes->GetManagedSize(view); size && !RealsEqual(size->y, height))
        view->Resize(*size);
}

void SetsHPanelDetailController::ShowDetailLevel(int16 level)
{
    ChangeLevel(level, [this](const WidgetSet& set) {
        ErasePanel();
        ShowOnly(this, set);
        const LXReal width = LineUpFromLeft(this, set);
        if (InterfacePtr<IControlView> view{this})
            view->Resize({width, view->GetFrame().Height()});
    });
}

void ZoomSetsDetailController::ShowDetailLevel(int16 level)
{
    ChangeLevel(level, [this](const WidgetSet& set) {
        ErasePanel();
        const InterfacePtr<IControlView> view{this};
        // Taken before anything is hidden or moved, since the palette is told the difference and
        // not the new height. Going from 200 to 260 passes 60; a lower stack passes a negative
        // number and shrinks the palette.
        const LXReal oldHeight = view ? view->GetFrame().Height() : 0;
        HideChildrenOutside(set);
        ShowChildrenIn(set);
        const LXReal height = StackFromTop(set);
        if (const auto palettes = UtilsBoss::QueryUtils<IPaletteUtils>(); palettes && view)
            palettes->GrowPalette(view, {0, height - oldHeight});
    });
}

void ControlSetsDetailController::ShowDetailLevel(int16 level)
{
    ChangeLevel(level, [this](const WidgetSet& set) {
        const InterfacePtr<IControlSets> controlSets{this};
        if (!controlSets)
            return;

        IControlSets::Indexes visible;
        for (int32 i = 0; i < controlSets->GetControlSetCount(); ++i) {
            // Translates widget IDs into control set indexes, which is what IControlSets works
            // with.
            if (Holds(set, controlSets->GetNthControlSet(i)))
                visible.push_back(i);
        }
        controlSets->SetVisibleIndexes(visible);
        controlSets->ApplyVisibleIndexes();
    });
}

int16 ControlSetsDetailController::GetDetailLevel() const
{
    const InterfacePtr<IControlSets> controlSets{this};
    if (!controlSets)
        return GetDefaultDetailLevel();

    const IControlSets::Indexes visible = controlSets->GetVisibleIndexes();
    for (int16 level = 0; level < GetNumDetailLevels(); ++level) {
        const WidgetSet& set = GetSets()[level];
        const auto isInSet = [&](int32 index) { return Holds(set, controlSets->GetNthControlSet(index)); };
        // Equal sizes together with every visible view being in the set mean an exact match, given
        // that the set has no duplicates. An empty set matches when no control set is visible.
        if (set.size() == visible.size() && std::ranges::all_of(visible, isInSet))
            return level;
    }
    return GetDefaultDetailLevel();
}
