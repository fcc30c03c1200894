#include "standin/toolkit/EditBox.h"

#include "platform/host/Stream.h"
#include "platform/host/Subject.h"
#include "platform/host/dialogs/Alerts.h"
#include "platform/host/dialogs/DialogParts.h"
#include "platform/toolkit/EditBoxData.h"
#include "platform/toolkit/EventHandlers.h"
#include "platform/toolkit/Inkrig.h"
#include "standin/graphics/Text.h"
#include "standin/graphics/Theme.h"
#include "standin/host/Dispatcher.h"
#include "standin/host/KeyFocusManager.h"
#include "standin/toolkit/Controls.h"
#include "standin/toolkit/WidgetUtils.h"
#include "standin/toolkit/Widgets.h"

using namespace standin;

namespace {

constexpr LXReal kTextMargin = 4;

/// Where a position in the text, in UTF-16 units, lies in the box.
LXReal OffsetOf(const ILXUnknown* box, int32 position)
{
    return kTextMargin +
           MeasureText(WideString{TextOf(box).Units().substr(0, position)}, WidgetUtils::FontOf(box)).x;
}

/// The editing that the system's own control does, for the length of one event.
class Editor {
public:
    explicit Editor(const ILXUnknown* box) : fData(As<KSEditBoxTextControlData>(box)), fAttributes(box) {}

    bool IsComplete() const { return fData && fAttributes; }

    bool KeyDown(VirtualKey key, bool extend)
    {
        const bool isCaret = Start() == End();
        switch (key) {
        case kVirtualLeftArrowKey: MoveBack(isCaret || extend ? Beside(Start(), -1) : Start(), extend); break;
        case kVirtualRightArrowKey: MoveOn(isCaret || extend ? Beside(End(), 1) : End(), extend); break;
        case kVirtualHomeKey: MoveBack(0, extend); break;
        case kVirtualEndKey: MoveOn(Text().UTF16Length(), extend); break;
        case kVirtualBackspaceKey: Replace(isCaret ? Beside(Start(), -1) : Start(), End(), {}); break;
        case kVirtualDeleteKey: Replace(Start(), isCaret ? Beside(End(), 1) : End(), {}); break;
        default: return false;
        }
        return true;
    }

    void Type(char16_t character) { Replace(Start(), End(), {&character, 1}); }

    void PutCaretNear(LXReal x)
    {
        int32 caret = 0;
        while (caret < Text().UTF16Length() &&
               x > (OffsetOf(fData, caret) + OffsetOf(fData, Beside(caret, 1))) / 2)
            caret = Beside(caret, 1);
        fAttributes->SelectRange(caret, caret);
    }

    void SelectAll() { fAttributes->SelectRange(0, IEditBoxAttributes::kEndOfText); }

private:
    const LXString& Text() const { return fData->GetString(); }
    int32 Start() const { return fAttributes->GetStartOfSelection(); }
    int32 End() const { return fAttributes->GetEndOfSelection(); }

    int32 Beside(int32 position, int32 characters) const
    {
        return Text().CodePointIndexToUTF16Index(Text().UTF16IndexToCodePointIndex(position) + characters);
    }

    void MoveBack(int32 to, bool extend) { fAttributes->SelectRange(to, extend ? End() : to); }
    void MoveOn(int32 to, bool extend) { fAttributes->SelectRange(extend ? Start() : to, to); }

    void Replace(int32 start, int32 end, std::u16string_view with)
    {
        LXString edited{std::u16string{Text().Units()}.replace(start, end - start, with)};
        edited.SetTranslatable(false);
        const int32 limit = fAttributes->GetMaxNumChars();
        if (fAttributes->IsEditboxReadOnly() || (!with.empty() && limit > 0 && edited.CharCount() > limit))
            return;

        fData->DoSetWidgetString(edited);
        MoveOn(start + static_cast<int32>(with.size()), /*extend=*/false);
        if (fAttributes->ShouldNotifyEveryStroke()) {
            Broadcast(fData, kTextStrokeMsg, ITextControlData::kIID);
            Broadcast(fData, kTextChangedMsg, ITextControlData::kIID);
        }
    }

    KSEditBoxTextControlData* fData;
    InterfacePtr<IEditBoxAttributes> fAttributes;
};

bool IsReadable(ITextValue* value)
{
    bool16 invalid = false;
    bool16 blank = false;
    value->GetTextAsValue(&invalid, &blank);
    return blank || !invalid;
}

/// Shows a legal entry in the box's own format. A blank one stays blank where that is allowed.
void Reformat(ITextValue* value)
{
    const InterfacePtr<ITextDataValidation> validation{value};
    if (TextOf(value).IsEmpty() && validation && validation->IsBlankEntryAllowed())
        value->SetControlState(ITextValue::kShowsBlank, /*invalidate=*/true, /*notify=*/false);
    else
        value->ReformatText(/*invalidate=*/true, /*notify=*/false);

    if (Editor editor{value}; editor.IsComplete())
        editor.SelectAll();
}

void RestoreLastEntry(const ILXUnknown* box)
{
    if (auto* data = As<KSEditBoxTextControlData>(box))
        data->DoSetWidgetString(data->GetAppliedString());
    if (InterfacePtr<ITextValue> value{box})
        value->GetTextAsValue();
}

void RejectEntry(const ILXUnknown* box, const LXString& reason, bool restore)
{
    if (restore)
        RestoreLastEntry(box);
    if (Editor editor{box}; editor.IsComplete())
        editor.SelectAll();
    if (const auto hasFailed = QueryEnclosing<IDialogValidationStatus>(box))
        hasFailed->Set(true);

    // The alert takes key focus away, which has the entry checked once more.
    if (!reason.IsEmpty() && !CAlert::GetIsAlertShown())
        CAlert::ErrorAlert(reason);
}

} // namespace

void LastLegalText::SetString(const LXString& text, bool16, bool16, bool16)
{
    As<KSEditBoxTextControlData>(this)->SetAppliedString(text);
}

const LXString& LastLegalText::GetString() const
{
    return As<KSEditBoxTextControlData>(this)->GetAppliedString();
}

void KSEditBoxAttributes::SelectRange(int32 start, int32 end)
{
    std::tie(fSelectionStart, fSelectionEnd) = std::minmax({WithinText(start), WithinText(end)});
    InvalidateWidget(this);
}

void KSEditBoxAttributes::ReadWrite(ILXStream* stream, ImplementationID)
{
    stream->XferID(fNudgeButton);
    stream->XferReal(fSmallNudge);
    stream->XferReal(fLargeNudge);
    stream->XferInt32(fMaxNumChars);
    stream->XferBool(fReadOnly);
    stream->XferBool(fNotifyEveryStroke);
}

ksaui::ui::UI_Node* KSEditBoxAttributes::Get_UI_Control() const
{
    return GetToolkitNode(this);
}

int32 KSEditBoxAttributes::WithinText(int32 position) const
{
    const int32 length = TextOf(this).UTF16Length();
    return position < 0 ? length : std::min(position, length);
}

void KSEditBoxTextControlData::SetString(const LXString& text, bool16 invalidate, bool16 notify,
                                         bool16 asApplied)
{
    if (asApplied)
        fApplied = text;
    KSTextControlData::SetString(text, invalidate, notify, asApplied);
}

void KSEditBoxTextControlData::ReadWrite(ILXStream* stream, ImplementationID id)
{
    KSTextControlData::ReadWrite(stream, id);
    if (stream->IsReading())
        MarkApplied();
}

void KSEditBoxTextControlData::DoSetWidgetString(const LXString& text)
{
    DoSetString(text);
    DoInvalidate();
}

bool16 KSEditBoxTextControlData::HasKeyboardFocus() const
{
    return HasKeyFocus(this);
}

ksaui::ui::UI_Node* KSEditBoxTextControlData::Get_UI_Control() const
{
    return GetToolkitNode(this);
}

void KSAbstractEditBoxView::KS_Draw(ksaui::inkrig::Inkrig* canvas) const
{
    const LXRect frame = GetLocalFrame();
    DrawControlBox(canvas, this, frame, kFieldFillColor);

    if (InterfacePtr<IEditBoxAttributes> attributes{this}; attributes && HasKeyFocus(this)) {
        const LXReal left = OffsetOf(this, attributes->GetStartOfSelection());
        const LXReal right = OffsetOf(this, attributes->GetEndOfSelection());
        canvas->FillRect(ColorOf(left < right ? kHiliteFillColor : kTextColor),
                         {left, 3, std::max(right, left + 1), frame.bottom - 3});
    }
    DrawControlText(canvas, this, kTextMargin);
}

bool16 KSEditBoxEventHandler::KeyDown(IEvent* event)
{
    const VirtualKey key = event->GetVirtualKey();
    if (key != kVirtualReturnKey && key != kVirtualEnterKey)
        return KSControlEventHandler::KeyDown(event);

    // A valid entry leaves the key to the dialog.
    const bool wasChanged = IsChanged();
    return !AttemptApplyEntry() && wasChanged;
}

void KSEditBoxEventHandler::PostGetKeyFocus()
{
    if (Editor editor{this}; editor.IsComplete())
        editor.SelectAll();
    KSControlEventHandler::PostGetKeyFocus();
}

void KSEditBoxEventHandler::PostGiveUpKeyFocus()
{
    AttemptApplyEntry();
    KSControlEventHandler::PostGiveUpKeyFocus();
}

bool16 KSEditBoxEventHandler::WillingToGiveUpKeyFocus()
{
    return !IsChanged() || AttemptApplyEntry();
}

bool16 KSEditBoxEventHandler::BaseHandlePointerEvent(IEvent* event)
{
    Editor editor{this};
    const InterfacePtr<IControlView> view{this};
    if (!IsPress(event) || !editor.IsComplete() || !view)
        return false;
    if (!RequestKeyFocusFor(this))
        return true;

    if (event->GetType() == IEvent::kLButtonDn)
        editor.PutCaretNear(view->GlobalToView(LXPoint{event->GetGlobalPoint()}).x);
    else
        editor.SelectAll();
    return true;
}

bool16 KSEditBoxEventHandler::BaseHandleKeyboardEvent(IEvent* event)
{
    Editor editor{this};
    if (!editor.IsComplete() || event->IsHandled())
        return false;
    if (event->GetType() == IEvent::kKeyDown)
        return editor.KeyDown(event->GetVirtualKey(), event->ShiftKeyDown());
    if (event->GetType() != IEvent::kKeyCmd || event->CmdKeyDown() || event->GetCharacter() < u' ')
        return false;

    editor.Type(event->GetCharacter());
    return true;
}

bool16 KSEditBoxEventHandler::AttemptApplyEntry()
{
    if (!IsChanged() || !ValidateContents())
        return false;

    if (InterfacePtr<ITextValue> value{this})
        Reformat(value);
    if (auto* data = As<KSEditBoxTextControlData>(this))
        data->MarkApplied();
    NotifyObserver(this);
    return true;
}

bool16 KSEditBoxEventHandler::ValidateContents()
{
    if (InterfacePtr<ITextDataValidation> validation{this}) {
        if (validation->IsEntryLegal())
            return true;
        RejectEntry(this, validation->GetErrorString(), validation->GetRestoreLastValueOnError());
        return false;
    }

    const InterfacePtr<ITextValue> value{this};
    if (!value || IsReadable(value))
        return true;
    RejectEntry(this, kNullString, /*restore=*/true);
    return false;
}

bool16 KSEditBoxEventHandler::IsChanged() const
{
    const auto* data = As<KSEditBoxTextControlData>(this);
    return data && data->GetString() != data->GetAppliedString();
}

void KSEditBoxEventHandler::NotifyObserver(IEventHandler* handler)
{
    Broadcast(handler, kTextChangedMsg, ITextControlData::kIID);
}
