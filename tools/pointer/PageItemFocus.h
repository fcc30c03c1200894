#pragma once

#include "core/plugin/Export.h"
#include "platform/host/PageItemFocus.h"

/// Whether a widget on the layout has the user's attention: not at all, fully, or with that suspended.
/// Each change is announced through the boss's subject, on the protocol IPageItemFocus::kIID.
class GIZMOTRAY_EXPORT PageItemFocus : public CLXUnknown<IPageItemFocus> {
public:
    using CLXUnknown::CLXUnknown;

    /// Resumes a focus that is suspended.
    void GrantPageItemFocus() override;
    void RevokePageItemFocus() override;
    bool16 IsPageItemFocused() const override { return fFocused; }
    void SuspendPageItemFocus(bool16 withKeyFocus) override;
    void ResumePageItemFocus() override;
    bool16 IsPageItemFocusSuspended() const override { return fSuspended; }

protected:
    /// Called when the focus is granted or resumed. Makes the boss's event handler the key-focus target.
    virtual void Activate();
    /// Called when it is revoked or suspended. Key focus stays where it is.
    virtual void Deactivate();
    /// Announces a suspension or a resumption, if the boss's IFocusObjectSource has an object.
    virtual void NotifySelection(ClassID change);

    /// What the suspension was asked with; it is still there while Activate resumes.
    int32 GetSuspendArgument() const { return fSuspendArgument; }

private:
    bool16 fFocused = false;
    bool16 fSuspended = false;
    int32 fSuspendArgument = 0;
};
