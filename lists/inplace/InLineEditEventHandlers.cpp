/*
 * Lets a mouse click start the in-place edit of a row, either at once or after a pause. The
 * immediate handler passes the press straight to the row's controller. The pausing one notes the
 * selection at the press, schedules the edit at the release for when the double click time has run
 * out, and cancels it if a double click follows, so its state depends on the events arriving in
 * that order.
 */
#include "lists/inplace/InLineEditEventHandlers.h"

#include "platform/host/InLineEditing.h"
#include "platform/toolkit/PanelControlData.h"
#include "platform/toolkit/TextControlData.h"
#include "platform/toolkit/WidgetUtils.h"
#include "platform/win32/System.h"

namespace {

/// How far beside the text a click still counts as on it.
constexpr LXReal kTextSlack = 3;

/// The part of a static text's frame that a text of that width takes.
RECT BoxOfText(const IControlView* staticText, LXReal textWidth)
{
    const InterfacePtr<IStaticTextAttributes> attributes{staticText};
    LXRect box{ToSys(staticText->GetFrame())};

    // Only left and right change; the height stays that of the frame. A centred text 41 wide in a
    // frame from 10 to 111 has its middle at 60 and a reach of 23, so its box runs from 37 to 83.
    switch (attributes ? attributes->GetAlignment() : IStaticTextAttributes::kAlignLeft) {
    case IStaticTextAttributes::kAlignCenter: {
        const LXReal middle = box.left + std::trunc(box.Width() / 2);
        const LXReal reach = std::trunc(textWidth / 2) + kTextSlack;
        box.left = middle - reach;
        box.right = middle + reach;
        break;
    }
    case IStaticTextAttributes::kAlignRight: box.left = box.right - std::trunc(textWidth) - kTextSlack; break;
    default: box.right = box.left + std::trunc(textWidth) + kTextSlack;
    }
    return ToSys(box);
}

} // namespace

bool16 InLineEditSingleClickEH::LButtonDn(IEvent* event)
{
    const InterfacePtr<IInLineEditController> controller{this};
    if (!controller || controller->IsBeingEdited())
        return KSControlEventHandler::LButtonDn(event);

    controller->BeginEditing();
    return true;
}

InLineEditClickPauseClickEH::InLineEditClickPauseClickEH(ILXUnknown* boss)
    : KSControlEventHandler(boss), fDoubleClickTime(GetDoubleClickTime())
{
}

bool16 InLineEditClickPauseClickEH::LButtonDn(IEvent* event)
{
    // Read before the base class handles the press, so that a selection made by this same click
    // doesn't count.
    fWasSelectedAtPress = IsRowSelected();
    return KSControlEventHandler::LButtonDn(event);
}

bool16 InLineEditClickPauseClickEH::LButtonUp(IEvent* event)
{
    const bool isSecondClick = fWasSelectedAtPress && !fWasDoubleClicked && IsOnText(event) && IsRowSelected();
    if (InterfacePtr<IScheduler> scheduler{this}; scheduler && isSecondClick)
        scheduler->Schedule(fDoubleClickTime);

    fWasDoubleClicked = false;
    return KSControlEventHandler::LButtonUp(event);
}

bool16 InLineEditClickPauseClickEH::ButtonDblClk(IEvent* event)
{
    if (InterfacePtr<IScheduler> scheduler{this}; scheduler && IsRowSelected())
        scheduler->Cancel();

    // Without this, the release that ends the double click would schedule the edit again.
    fWasDoubleClicked = true;
    return KSControlEventHandler::ButtonDblClk(event);
}

bool InLineEditClickPauseClickEH::IsRowSelected() const
{
    const InterfacePtr<IInLineEditEditingAttributes> attributes{this};
    return attributes && attributes->IsSelected();
}

bool InLineEditClickPauseClickEH::IsOnText(const IEvent* event) const
{
    const IControlView* staticText = FindDescendant(this, kInLineStaticTextWidgetID);
    const auto utils = UtilsBoss::QueryUtils<IWidgetUtils>();
    if (!staticText || !utils)
        return false;

    const LXString& text = Peek<ITextControlData>(this)->GetString();
    const LXPoint size = StringUtils::LXMeasureStringKestrinized(text, utils->GetWidgetFont(staticText));
    const RECT box = BoxOfText(staticText, size.x);
    // The static text's frame is in the row's coordinates, so the point is brought there too.
    // PtInRect leaves out the right and bottom edges.
    const LXPoint point = Peek<IControlView>(this)->GlobalToView(LXPoint{event->GetGlobalPoint()});
    return PtInRect(&box, {Saturate(point.x), Saturate(point.y)});
}
