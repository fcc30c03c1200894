#include "tools/pointer/PageItemFocus.h"

#include "core/events/KeyFocusHandler.h"
#include "platform/host/FocusObject.h"
#include "platform/host/Subject.h"

void PageItemFocus::GrantPageItemFocus()
{
    if (fFocused && !fSuspended)
        return;

    fFocused = true;
    if (fSuspended)
        ResumePageItemFocus();
    else
        Activate();
}

void PageItemFocus::RevokePageItemFocus()
{
    if (!fFocused)
        return;

    fSuspended = false;
    fSuspendArgument = 0;
    fFocused = false;
    Deactivate();
}

void PageItemFocus::SuspendPageItemFocus(bool16 withKeyFocus)
{
    if (fSuspended || !fFocused)
        return;

    const auto self = Hold(this);
    fSuspended = true;
    fSuspendArgument = withKeyFocus;
    NotifySelection(kPageItemFocusSuspendedMsg);
    Deactivate();
}

void PageItemFocus::ResumePageItemFocus()
{
    if (!fSuspended)
        return;

    const auto self = Hold(this);
    fSuspended = false;
    Activate();
    fSuspendArgument = 0;
    NotifySelection(kPageItemFocusResumedMsg);
}

void PageItemFocus::Activate()
{
    const auto self = Hold(this);
    MakeKeyFocusTarget(InterfacePtr<IEventHandler>{this});
    Broadcast(this, kPageItemActivatedMsg, IPageItemFocus::kIID);
}

void PageItemFocus::Deactivate()
{
    Broadcast(this, kPageItemDeactivatedMsg, IPageItemFocus::kIID);
}

void PageItemFocus::NotifySelection(ClassID change)
{
    if (InterfacePtr<IFocusObjectSource> source{this}; source && source->QueryFocusObject())
        Broadcast(this, change, IPageItemFocus::kIID);
}
