/*
 * Keeps the state behind an edit box: its settings and selection in one class, its text and the
 * last finished entry in another. Settings are stored as they are set, while selection positions
 * are checked against the text each time they are read. The text class keeps the finished entry
 * beside the current text, so an event handler can tell a changed entry from an applied one by
 * comparing the two.
 */
#pragma once

#include "platform/toolkit/TextControlData.h"

namespace ksaui::ui {
class UI_Node;
}

/// The settings and the selection of an edit box. Positions count UTF-16 units.
class IEditBoxAttributes : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x62F};
    // Negative, so it cannot be mistaken for a real position, which counts from 0.
    static constexpr int32 kEndOfText = -1;

    virtual void SetNudgeButtonWidgetID(const WidgetID& id) = 0;
    virtual WidgetID GetNudgeButtonWidgetID() const = 0;
    virtual void SetSmallNudgeAmount(LXReal amount) = 0;
    virtual LXReal GetSmallNudgeAmount() const = 0;
    virtual void SetLargeNudgeAmount(LXReal amount) = 0;
    virtual LXReal GetLargeNudgeAmount() const = 0;
    /// 0 is no limit.
    virtual int32 GetMaxNumChars() const = 0;
    virtual void SetMaxNumChars(int32 count) = 0;
    virtual bool16 IsEditboxReadOnly() const = 0;
    virtual void SetEditboxReadOnly(bool16 readOnly) = 0;
    virtual bool16 ShouldNotifyEveryStroke() const = 0;
    virtual void SetNotifyEveryStroke(bool16 notify) = 0;
    // Because positions count UTF-16 units, a character outside the Basic Multilingual Plane takes
    // up two of them.
    virtual void SelectRange(int32 start, int32 end) = 0;
    virtual int32 GetStartOfSelection() const = 0;
    virtual int32 GetEndOfSelection() const = 0;
    virtual bool16 IsMultiLine() const = 0;
};

/// The observers of an edit box with a nudge button: of the box's own text, and of the button.
inline constexpr LXIID kNudgeTextObserverIID{0x63A};
// A separate ID from the text observer's lets one boss carry both.
inline constexpr LXIID kNudgeButtonObserverIID{0x63B};

/// The size that a widget takes when its resource gives it none.
class IDefaultSize : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x17E01};

    virtual uint32 GetDefaultHeight() const = 0;
    virtual uint32 GetDefaultWidth() const = 0;
};

class KSEditBoxAttributes : public CLXUnknown<IEditBoxAttributes> {
public:
    using CLXUnknown::CLXUnknown;

    // The setters here store through SetPersistent; a plain assignment to the field would bypass
    // it.
    void SetNudgeButtonWidgetID(const WidgetID& id) override { SetPersistent(fNudgeButton, id); }
    WidgetID GetNudgeButtonWidgetID() const override { return fNudgeButton; }
    void SetSmallNudgeAmount(LXReal amount) override { SetPersistent(fSmallNudge, amount); }
    LXReal GetSmallNudgeAmount() const override { return fSmallNudge; }
    void SetLargeNudgeAmount(LXReal amount) override { SetPersistent(fLargeNudge, amount); }
    LXReal GetLargeNudgeAmount() const override { return fLargeNudge; }
    int32 GetMaxNumChars() const override { return fMaxNumChars; }
    void SetMaxNumChars(int32 count) override { SetPersistent(fMaxNumChars, count); }
    bool16 IsEditboxReadOnly() const override { return fReadOnly; }
    void SetEditboxReadOnly(bool16 readOnly) override { SetPersistent(fReadOnly, readOnly); }
    bool16 ShouldNotifyEveryStroke() const override { return fNotifyEveryStroke; }
    void SetNotifyEveryStroke(bool16 notify) override { SetPersistent(fNotifyEveryStroke, notify); }
    void SelectRange(int32 start, int32 end) override;
    // WithinText is applied on reading, so the answer can differ from the stored position, which
    // stays as it was.
    int32 GetStartOfSelection() const override { return WithinText(fSelectionStart); }
    int32 GetEndOfSelection() const override { return WithinText(fSelectionEnd); }
    bool16 IsMultiLine() const override { return false; }
    virtual void ReadWrite(ILXStream* stream, ImplementationID id);
    virtual ksaui::ui::UI_Node* Get_UI_Control() const;
    virtual ~KSEditBoxAttributes() = default;

private:
    int32 WithinText(int32 position) const;

    WidgetID fNudgeButton;
    LXReal fSmallNudge = 1;
    // Ten small steps, until either amount is set.
    LXReal fLargeNudge = 10;
    // Starts at 0, so a new box has no limit.
    int32 fMaxNumChars = 0;
    bool16 fReadOnly = false;
    bool16 fNotifyEveryStroke = false;
    int32 fSelectionStart = 0;
    int32 fSelectionEnd = 0;
};

/// The text of an edit box, which remembers the last entry that was finished.
class KSEditBoxTextControlData : public KSTextControlData {
public:
    using KSTextControlData::KSTextControlData;

    // Default arguments come from the static type of the call, so these must match the base's for
    // both to mean the same.
    void SetString(const LXString& text, bool16 invalidate = true, bool16 notify = true,
                   bool16 asApplied = true) override;
    void ReadWrite(ILXStream* stream, ImplementationID id) override;
    /// Shows a text in the box without telling anyone, as typing does.
    virtual void DoSetWidgetString(const LXString& text);
    virtual ~KSEditBoxTextControlData() = default;
    virtual bool16 HasKeyboardFocus() const;
    virtual ksaui::ui::UI_Node* Get_UI_Control() const;

    // The reference follows later changes of the applied entry; copy it to keep the old one.
    const LXString& GetAppliedString() const { return fApplied; }
    // Changes only the remembered entry, not the text.
    void SetAppliedString(const LXString& text) { fApplied = text; }
    // With "10" applied and "12" in the box, this makes "12" the applied entry, so a comparison
    // made afterwards finds no change.
    void MarkApplied() { fApplied = GetString(); }

private:
    LXString fApplied;
};
