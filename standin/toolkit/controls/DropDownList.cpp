/*
 * Runs drop-down lists whose rows are either strings or child widgets. The controller holds the
 * selected index and asks the string list or the panel for the rows; whoever adds or removes a row
 * tells the controller, so that the index stays on the same row. Select is the plain way to change
 * the selection, while ChooseRow acts for the user and also fills the edit box of a combined
 * control. Mouse and keyboard events enter through OperateDropDown.
 */
#include "standin/toolkit/controls/DropDownList.h"

#include "platform/host/Subject.h"
#include "platform/toolkit/Inkrig.h"
#include "platform/toolkit/PanelControlData.h"
#include "platform/toolkit/TypeAhead.h"
#include "standin/graphics/Text.h"
#include "standin/graphics/Theme.h"
#include "standin/host/Bosses.h"
#include "standin/host/Dispatcher.h"
#include "standin/host/KeyFocusManager.h"
#include "standin/toolkit/Controls.h"
#include "standin/toolkit/WidgetUtils.h"
#include "standin/toolkit/Widgets.h"

using ksaui::inkrig::Inkrig;

namespace standin {

namespace {

void AnnounceSelection(const ILXUnknown* dropDown)
{
    // The message names the interface that holds the rows, so observers have to listen for the one
    // that matches the kind of list.
    const bool hasStrings = HasInterface(dropDown, IStringListControlData::kIID);
    Broadcast(dropDown, kDropDownSelectionMsg,
              hasStrings ? IStringListControlData::kIID : IPanelControlData::kIID);
}

} // namespace

void DropDownController::Select(int32 index, bool16 invalidate, bool16 notify)
{
    const int32 before = GetSelected();
    // An index outside the rows clears the selection rather than failing. Selecting the row that
    // is already selected ends below, without redrawing or a message.
    fSelected = index >= 0 && index < RowCount() ? index : kNoSelection;
    if (fSelected == before)
        return;
    if (invalidate)
        InvalidateWidget(this);
    if (notify)
        AnnounceSelection(this);
}

void DropDownController::DisableRow(int32 index, bool16 invalidate, bool16)
{
    if (auto* strings = As<StringList>(this))
        strings->Disable(index);
    else if (IControlView* row = GetRowWidget(index))
        row->Disable(invalidate);
}

bool16 DropDownController::IsRowEnabled(int32 index) const
{
    if (const auto* strings = As<StringList>(this))
        return strings->IsEnabled(index);

    const IControlView* row = GetRowWidget(index);
    return row && row->GetEnableState();
}

int32 DropDownController::RowCount() const
{
    // Strings are asked first, because a string list may also have a panel, whose children, such
    // as an edit box, aren't rows.
    if (InterfacePtr<IStringListControlData> strings{this})
        return strings->Length();

    const InterfacePtr<IPanelControlData> panel{this};
    return panel ? panel->Length() : 0;
}

IControlView* DropDownController::GetRowWidget(int32 index) const
{
    const InterfacePtr<IPanelControlData> panel{this};
    // Null for a string list even if it has a panel, so its edit box is never taken for a row.
    return panel && !HasInterface(this, IStringListControlData::kIID) ? panel->GetWidget(index) : nullptr;
}

void DropDownController::RowInserted(int32 index)
{
    // Keeps the same row selected: with row 2 selected, an insertion at 1 or 2 makes it 3, and one
    // at 3 leaves it. No message is sent, as the choice itself is unchanged.
    if (fSelected >= index)
        ++fSelected;
}

void DropDownController::RowRemoved(int32 index)
{
    // With row 2 selected, removing row 1 makes it 1, removing row 2 leaves no selection, and
    // removing row 3 changes nothing.
    if (fSelected >= index)
        fSelected = fSelected == index ? kNoSelection : fSelected - 1;
}

int32 StringList::Find(int32 from, bool skipDisabled, const auto& matches) const
{
    // A negative start counts as 0, and the search doesn't wrap round to the rows before the
    // start.
    for (int32 i = std::max(from, 0); i < Length(); ++i) {
        if ((fRows[i].enabled || !skipDisabled) && matches(fRows[i].text))
            return i;
    }
    return kNotFound;
}

void StringList::AddString(const LXString& text, int32 index, bool16, bool16)
{
    // An index that isn't an existing row appends: with three rows, 1 inserts before the second,
    // while 3 or -1 adds at the end.
    if (!IsIndexIn(fRows, index))
        index = Length();
    fRows.insert(fRows.begin() + index, Row{text});
    if (auto* controller = As<DropDownController>(this))
        controller->RowInserted(index);
}

void StringList::RemoveString(int32 index, bool16 invalidate, bool16)
{
    if (!IsIndexIn(fRows, index))
        return;

    // The row goes before the controller is told, so that RowCount already gives the new length by
    // then.
    fRows.erase(fRows.begin() + index);
    if (auto* controller = As<DropDownController>(this))
        controller->RowRemoved(index);
    if (invalidate)
        InvalidateWidget(this);
}

void StringList::Clear(bool16 invalidate, bool16 notify)
{
    // Removes from the end, so no remaining row shifts, and the controller drops its selection
    // when the selected row's turn comes.
    while (!fRows.empty())
        RemoveString(Length() - 1, invalidate, notify);
}

LXString StringList::GetString(int32 index) const
{
    return IsIndexIn(fRows, index) ? fRows[index].text : LXString{};
}

int32 StringList::GetIndex(const LXString& text, bool16 skipDisabled) const
{
    // Matches the stored text as well as its translation, so callers may pass either the
    // untranslated string or what the user sees.
    return Find(0, skipDisabled, [&](const LXString& row) { return row == text || Translated(row) == text; });
}

int32 StringList::GetIndexStartingWith(const LXString& prefix, int32 from, bool16 skipDisabled) const
{
    // By UTF-16 units, in which characters are typed.
    return Find(from, skipDisabled, [&](const LXString& row) {
        // Compares as much of the translated row as the prefix is long: for "ca", the row "Carrot"
        // is cut to "Ca" and matches without regard to case. A shorter row is compared whole.
        const LXString start{Translated(row).Units().substr(0, prefix.UTF16Length())};
        return start.IsEqual(prefix, /*caseSensitive=*/false);
    });
}

void StringList::Disable(int32 index)
{
    if (IsIndexIn(fRows, index))
        fRows[index].enabled = false;
}

// Prepares a widget that becomes a row. The drop-down's boss must have a view and a
// DropDownController, as neither is checked.
void AdoptRow(const ILXUnknown* dropDown, IControlView* row, int32 index)
{
    const LXRect box = Peek<IControlView>(dropDown)->GetLocalFrame();
    // A row that brings its own frame keeps it. The default leaves 18 at the right for the arrow:
    // in a box of 120 by 20 the row gets {4, 1, 102, 19}, and the arrow spans 106 to 114.
    if (row->GetFrame() == LXRect{})
        row->SetFrame({4, 1, box.right - 18, box.bottom - 1});
    As<DropDownController>(dropDown)->RowInserted(index);
}

void DropDownView::Draw(IViewPort* viewPort, HRGN updateRegion)
{
    if (!GetVisibleState())
        return;

    // The box and arrow come first, as the row is drawn on top of them. Of the widget rows only
    // the selected one is drawn; a selected string is drawn by KS_Draw instead.
    DrawLooks(*this, viewPort, updateRegion);
    const auto* controller = As<DropDownController>(this);
    if (IControlView* row = controller ? controller->GetRowWidget(controller->GetSelected()) : nullptr)
        row->Draw(viewPort, updateRegion);
}

void DropDownView::KS_Draw(Inkrig* canvas) const
{
    const LXRect frame = GetLocalFrame();
    const RealRVXColor ink = ColorOf(IsEnabled() ? kTextColor : kDisabledTextColor);
    DrawControlBox(canvas, this, frame, kButtonFillColor);

    // The tip is the lowest point of the arrow, whose two strokes rise 4 to either side. A frame
    // of 120 by 20 puts it at (110, 12).
    const LXPoint tip{frame.right - 10, frame.Center().y + 2};
    ksaui::inkrig::PathP arrow;
    arrow.AddLine(tip + LXPoint{-4, -4}, tip);
    arrow.AddLine(tip, tip + LXPoint{4, -4});
    canvas->StrokePath({ink, 1.5}, arrow);

    const InterfacePtr<IDropDownListController> controller{this};
    if (InterfacePtr<IStringListControlData> strings{controller}) {
        const InterfaceFontInfo& font = WidgetUtils::FontOf(this);
        canvas->DrawString(ink, {4, CenteredBaseLine(frame, font)},
                           Translated(strings->GetString(controller->GetSelected())), font);
    }
}

void ChooseRow(const ILXUnknown* dropDown, int32 index)
{
    const auto controller = QueryOwnOrEnclosing<IDropDownListController>(dropDown);
    Require(controller && controller->IsRowEnabled(index),
            "the user chooses an enabled row of a drop-down list");
    // The message is held back until the edit box has its new text, so observers see both in step.
    // Since it is sent separately, choosing the selected row again also announces it, which Select
    // alone would not.
    controller->Select(index, /*invalidate=*/true, /*notify=*/false);

    const InterfacePtr<IStringListControlData> strings{controller};
    if (InterfacePtr<ITextControlData> editBox{FindDescendant(strings, kCompoundEditWidgetID)})
        editBox->SetString(Translated(strings->GetString(index)));
    AnnounceSelection(controller);
}

bool OperateDropDown(const IEventHandler* handler, const IEvent* event)
{
    // True means that the event is used up. A press only asks for key focus here and changes no
    // selection.
    if (IsPress(event)) {
        RequestKeyFocusFor(handler);
        return true;
    }

    // Typed characters go to the type-ahead where the boss has one, before the arrow keys are
    // considered.
    if (InterfacePtr<IDropDownTypeAhead> typeAhead{handler}; typeAhead && event->GetType() == IEvent::kKeyCmd) {
        typeAhead->HandleChar(static_cast<wchar_t>(event->GetCharacter()));
        return true;
    }

    const VirtualKey key = event->GetVirtualKey();
    const auto* controller = As<DropDownController>(QueryOwnOrEnclosing<IDropDownListController>(handler));
    if (!controller || event->GetType() != IEvent::kKeyDown ||
        (key != kVirtualUpArrowKey && key != kVirtualDownArrowKey))
        return false;

    // Goes past disabled rows and stops at the ends: with row 1 selected and row 2 disabled, Down
    // chooses row 3. If no enabled row lies that way, the selection stays, but the key is still
    // used up.
    const int32 step = key == kVirtualUpArrowKey ? -1 : 1;
    for (int32 row = controller->GetSelected() + step; row >= 0 && row < controller->RowCount(); row += step) {
        if (controller->IsRowEnabled(row)) {
            ChooseRow(controller, row);
            break;
        }
    }
    return true;
}

} // namespace standin
