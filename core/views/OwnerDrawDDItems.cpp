/*
 * Answers a drop-down list's questions about its items by asking other interfaces on the same
 * boss: the panel for widgets and their number, the controller for enabled rows, the flag for the
 * place of drawing. The height-only question goes through the virtual MeasureItem, so an override
 * of that decides both answers.
 */
#include "core/views/OwnerDrawDDItems.h"

#include "platform/toolkit/DropDownList.h"
#include "platform/toolkit/PanelControlData.h"

void COwnerDrawDDItem::MeasureItem(int32 index, uint16& width, uint16& height) const
{
    const IControlView* item = Peek<IPanelControlData>(this)->GetWidget(index);
    const LXRect frame = (item ? item : Peek<IControlView>(this))->GetFrame();
    width = Saturate<uint16>(frame.Width());
    height = Saturate<uint16>(frame.Height());
}

bool16 COwnerDrawDDItem::IsItemEnabled(int32 index) const
{
    // The range is tested first, so the controller hears only of rows that exist. An index equal
    // to the length is already outside.
    if (index < 0 || index >= Peek<IPanelControlData>(this)->Length())
        return false;
    const InterfacePtr<IDropDownListController> controller{this};
    return !controller || controller->IsRowEnabled(index);
}

void COwnerDrawDDItem::MeasureItemHeight(int32 index, uint16& height) const
{
    uint16 width = 0;
    MeasureItem(index, width, height);
}

CVDOwnerDrawDDItem::~CVDOwnerDrawDDItem() = default;

void CVDOwnerDrawDDItem::MeasureItem(int32 index, uint16& width, uint16& height) const
{
    COwnerDrawDDItem::MeasureItem(index, width, height);
}

bool16 CVDOwnerDrawDDItem::IsItemBeingDrawnInsideWidget() const
{
    const InterfacePtr<IDrawnItemFlag> flag{this};
    return flag && !flag->IsDrawingOpenList();
}
