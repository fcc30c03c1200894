/*
 * Turns each look at the idle pointer into page coordinates and shows them in the panel's fields.
 * MouseMoved hands the pointer to FindInfo, which first rules out a pressed button, something in
 * front and a selection that owns the fields, and only then measures the point and calls
 * SetXYValues and SetOtherValues. fValuesShown goes along by reference and remembers between looks
 * whether there are other values to clear.
 */
#include "tools/pointer/CMouseInfoEventWatcher.h"

#include "platform/host/LayoutUtils.h"
#include "platform/host/PageAndAngleUtils.h"
#include "platform/host/PopupMenus.h"
#include "platform/host/Window.h"
#include "platform/host/dialogs/Dialog.h"
#include "platform/host/layout/ItemUtils.h"
#include "platform/host/layout/LayoutSelection.h"
#include "platform/host/layout/Spread.h"
#include "platform/host/selection/SelectionUtils.h"
#include "platform/host/values/TextValue.h"
#include "platform/toolkit/PanelControlData.h"

namespace {

constexpr uint32 kMillisecondsBetweenLooks = 100;

// Without the FieldID interface or a matching text field, nothing is shown. A text value implies a
// field, so the redraw needs no test of its own.
template <class FieldID>
void ShowInField(const ILXUnknown* watcher, LXReal value)
{
    const InterfacePtr<FieldID> id{watcher};
    const InterfacePtr<IControlView> field{
        FindDescendant(QueryEnclosing<IPanelControlData>(watcher), id ? id->Get() : kInvalidWidgetID)};
    const InterfacePtr<ITextValue> text{field};
    if (!text)
        return;

    // No notification goes out, so following the pointer doesn't pass for an edit of the field.
    text->SetTextFromValue(value, /*invalidate=*/true, /*notify=*/false);
    field->ForceRedraw();
}

/// Nothing where there is no spread.
std::optional<LXPoint> PointOnPage(POINT globalPoint, const IControlView* view)
{
    const LXPoint point = UtilsBoss::QueryUtils<ILayoutUtils>()->GlobalToPasteboard(globalPoint, view);
    const auto spread = UtilsBoss::QueryUtils<ISpreadUtils>()->QuerySpreadAt(view, point);
    if (!spread)
        return std::nullopt;

    const auto pages = UtilsBoss::QueryUtils<IPageAndAngleUtils>();
    // Both are on the pasteboard: a point at (150, 90) on a page with its origin at (100, 50)
    // gives (50, 40).
    return point - pages->GetPageOrigin(pages->FindPageAt(spread, point));
}

bool IsAnythingInFront()
{
    if (!GetExecutionContextSession()->QueryApplication()->IsInForeground())
        return true;
    if (const auto dialogs = QueryApplicationService<IDialogManager>(); dialogs && dialogs->IsDialogOpen())
        return true;

    const auto menus = QueryPopupMenuManager();
    return menus && menus->IsMenuShowing();
}

} // namespace

uint32 CMouseInfoEventWatcher::MouseMoved(POINT globalPoint)
{
    FindInfo(globalPoint, fValuesShown);
    return kMillisecondsBetweenLooks;
}

void CMouseInfoEventWatcher::SetXYValues(LXPoint value)
{
    ShowInField<IXFieldWidgetID>(this, value.x);
    ShowInField<IYFieldWidgetID>(this, value.y);
}

bool16 CMouseInfoEventWatcher::ResetValues()
{
    if (!IsAnythingInFront())
        return false;

    ClearOtherValues();
    return true;
}

void CMouseInfoEventWatcher::FindInfo(POINT globalPoint, bool16& shown)
{
    // While a button is down the test stops before ResetValues, so a drag leaves the values as
    // they are.
    if (IsMouseButtonDown() || ResetValues())
        return;

    const auto view = QueryActiveContextInterface<IControlView>();
    if (view && IsLeftToSelection())
        return;

    // A place with no spread counts as having left the layout, and shown lets only the first such
    // look clear the other values.
    if (const auto value =
            view && IsOverView(globalPoint, view) ? PointOnPage(globalPoint, view) : std::nullopt) {
        shown = true;
        SetXYValues(*value);
        SetOtherValues(*value, view);
    } else if (shown) {
        ClearOtherValues();
        shown = false;
    }
}

bool CMouseInfoEventWatcher::IsLeftToSelection() const
{
    const InterfacePtr<IBoolData> alwaysFollowsPointer{this};
    // A boss without the IBoolData follows the pointer, too.
    if (!alwaysFollowsPointer || alwaysFollowsPointer->Get())
        return false;

    const auto items = QuerySelectionInterface<IItemSuite>();
    return items && items->HasPosition();
}

bool CMouseInfoEventWatcher::IsOverView(POINT globalPoint, const IControlView* view) const
{
    const auto window = UtilsBoss::QueryUtils<IWindowUtils>()->QueryWindowAt(globalPoint, /*contentOnly=*/true);
    // The window under the pointer must be the view's own, so a panel floating over the layout
    // doesn't count.
    if (!window || window != QueryWindow(view) ||
        !UtilsBoss::QueryUtils<ILayoutUtils>()->QueryViewInWindow(window))
        return false;

    const LXPoint inWindow = view->GlobalToWindow(LXPoint{globalPoint});
    return view->HitTest({Saturate(inWindow.x), Saturate(inWindow.y)});
}

InterfacePtr<IWindow> CMouseInfoEventWatcher::QueryWindow(const IControlView* view) const
{
    return QueryEnclosing<IWindow>(view);
}
