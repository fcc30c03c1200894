#include "windows/menus/OwnerDrawMenu.h"

#include "platform/graphics/GraphicsContext.h"
#include "platform/host/Stream.h"
#include "platform/toolkit/PanelControlData.h"
#include "platform/win32/Brushes.h"

void OwnerDrawMenu::DrawMenuItem(IViewPort* viewPort, ActionID action, const RECT& box, bool16 hilite,
                                 bool16 enable)
{
    IControlView* widget = GetWidgetForAction(action);
    if (!widget)
        return;

    const ViewGraphicsContext context{viewPort, /*view=*/nullptr, /*clip=*/nullptr};
    const LXRect ownFrame = widget->GetFrame();
    widget->SetFrame(LXRect{box}, /*invalidate=*/false);
    DrawHilite(/*context=*/nullptr, widget, hilite);
    HandleEnablement(widget, enable);
    widget->Draw(viewPort, /*updateRegion=*/nullptr);
    widget->SetFrame(ownFrame, /*invalidate=*/false);
}

void OwnerDrawMenu::MeasureItem(ActionID action, uint16* width, uint16* height) const
{
    const IControlView* widget = action.IsValid() ? GetWidgetForAction(action) : GetChild(0);
    if (widget && width)
        *width = Saturate<uint16>(widget->GetFrame().Width());
    if (widget && height)
        *height = Saturate<uint16>(widget->GetFrame().Height());
}

void OwnerDrawMenu::AddMenuWidget(ActionID action, IControlView* widget)
{
    const InterfacePtr<IPanelControlData> panel{this};
    if (!panel || !widget)
        return;

    PreDirty();
    const int32 index = panel->Length();
    panel->AddWidget(widget, IPanelControlData::kAppend, /*invalidate=*/false);
    fChildIndexes.try_emplace(action, index);
}

void OwnerDrawMenu::RemoveMenuWidget(ActionID action, bool16 deletePersistent)
{
    const auto entry = fChildIndexes.find(action);
    if (entry == fChildIndexes.end())
        return;

    PreDirty();
    const int32 removedIndex = entry->second;
    fChildIndexes.erase(entry);
    if (!GetChild(removedIndex))
        return;

    Peek<IPanelControlData>(this)->RemoveWidget(removedIndex, /*invalidate=*/false, deletePersistent);
    for (auto& [other, index] : fChildIndexes) {
        if (index > removedIndex)
            --index;
    }
}

void OwnerDrawMenu::RemoveAllMenuWidgets(bool16 deletePersistent)
{
    PreDirty();
    if (InterfacePtr<IPanelControlData> panel{this}) {
        for (int32 i = panel->Length() - 1; i >= 0; --i)
            panel->RemoveWidget(i, /*invalidate=*/false, deletePersistent);
    }
    fChildIndexes.clear();
}

void OwnerDrawMenu::ReadWrite(ILXStream* stream, ImplementationID)
{
    R8Vector<std::pair<ActionID, int32>> entries(fChildIndexes.begin(), fChildIndexes.end());
    stream->XferList(entries, [=](auto& entry) {
        stream->XferID(entry.first);
        stream->XferInt32(entry.second);
    });
    if (stream->IsWriting())
        return;

    fChildIndexes.clear();
    for (const auto& [action, index] : entries)
        fChildIndexes[action] = index;
}

void OwnerDrawMenu::DrawHilite(HDC context, IControlView* widget, bool16 hilite)
{
    const RECT box = ToSys(widget->GetFrame());
    const ScopedBrush brush{CreateSolidBrush(hilite ? GetSysColor(COLOR_HIGHLIGHT) : GetBkColor(context))};
    FillRect(context, &box, brush.get());
    if (hilite)
        widget->Hilite();
    else
        widget->Unhilite();
}

void OwnerDrawMenu::HandleEnablement(IControlView* widget, bool16 enable)
{
    widget->Enable(enable != 0);
}

IControlView* OwnerDrawMenu::GetWidgetForAction(ActionID action) const
{
    const auto entry = fChildIndexes.find(action);
    return entry != fChildIndexes.end() ? GetChild(entry->second) : nullptr;
}

IControlView* OwnerDrawMenu::GetChild(int32 index) const
{
    const InterfacePtr<IPanelControlData> panel{this};
    return panel ? panel->GetWidget(index) : nullptr;
}
