/*
 * Routes pointer and keyboard events for a dialog, and hands key focus back once a modal one ends.
 * FilterData holds the window and its modality for the other two classes, which look it up on
 * their own boss. Filter compares that window with the one around the pointer or the key-focus
 * holder, then delivers the event, presses a button or leaves the event alone. Set has to run
 * before the observer attaches, because AutoAttach reads both values.
 */
#include "standin/host/dialogs/DialogFilter.h"

#include "platform/host/Subject.h"
#include "platform/host/dialogs/DialogParts.h"
#include "platform/toolkit/DialogNodes.h"
#include "platform/toolkit/EditBoxData.h"
#include "platform/toolkit/EventHandlers.h"
#include "platform/toolkit/PanelControlData.h"
#include "standin/host/Dispatcher.h"
#include "standin/host/KeyFocusManager.h"
#include "standin/host/Session.h"
#include "standin/host/dialogs/Dialogs.h"
#include "standin/toolkit/Desktop.h"

namespace standin {

namespace {

class FilterData : public CLXUnknown<IDialogFilterData> {
public:
    using CLXUnknown::CLXUnknown;

    void Set(IWindow* window, bool16 isModal) override
    {
        fWindow = window;
        fIsModal = isModal;
    }

    IWindow* GetWindow() const override { return fWindow.Get(); }
    bool IsModal() const { return fIsModal; }
    bool Encloses(const ILXUnknown* widget) const
    {
        return QueryOwnOrEnclosing<IWindow>(widget) == GetWindow();
    }

private:
    WeakPtr<IWindow> fWindow;
    bool fIsModal = false;
};

/// Tells the window that its dialog has opened, and brings key focus back when a modal one ends.
class FilterObserver : public CObserver {
public:
    using CObserver::CObserver;

    void Update(const ClassID&, ISubject*, const LXIID&, void*) override {}

    void AutoAttach() override
    {
        const FilterData* data = As<FilterData>(this);
        if (auto* window = As<DialogWindow>(data->GetWindow()))
            window->DialogOpened();
        // A holder is noted only for a modal dialog, and only when it lies outside that dialog's
        // window. Otherwise fEarlierHolder stays empty and AutoDetach moves no focus.
        if (data->IsModal() && !data->Encloses(KeyFocusHolder()))
            fEarlierHolder = KeyFocusHolder();
    }

    void AutoDetach() override
    {
        // The earlier holder may have died or been hidden while the dialog was up. Focus then
        // stays where it is.
        const InterfacePtr<IControlView> view{fEarlierHolder.Get()};
        if (view && view->IsVisible(/*mustBeInWindow=*/true))
            QueryApplicationService<IKeyFocusManager>()->RequestKeyFocus(fEarlierHolder.Get(),
                                                                         /*askHolder=*/false);
    }

private:
    WeakPtr<IEventHandler> fEarlierHolder;
};

bool ReturnOnlyFinishesEntry(const IDialog* dialog)
{
    const VDBase_UI_ModelessDialog* node = GetModelessDialogNode(dialog);
    // Any dialog without a modeless node fails the first test, so Return goes on to its default
    // button.
    return node && !node->TextEditReturnClosesDialog() &&
           HasInterface(KeyFocusHolder(), IEditBoxAttributes::kIID);
}

void PressCancelButton(const IDialog* dialog)
{
    const IControlView* button = FindDescendant(dialog, kCancelButtonWidgetID);
    // With the button missing or disabled nothing is pressed, yet the filter still reports Escape
    // as handled.
    if (InterfacePtr<IBooleanControlData> data{button}; data && button->IsEnabled()) {
        data->Select();
        data->Deselect();
    }
}

void TabInto(const IDialog* dialog)
{
    if (InterfacePtr<IKeyFocusHandler> focus{dialog})
        focus->SetCurrentTargetEventHandler(focus->GetFirstTargetEventHandler(), /*askHolder=*/false);
}

class Filter : public KSHostedWidgetEH {
public:
    using KSHostedWidgetEH::KSHostedWidgetEH;

    /// A modal dialog delivers its events itself, past the filters of the dialogs below it.
    bool16 BaseHandlePointerEvent(IEvent* event) override
    {
        if (!fData->IsModal())
            return false;

        const bool isInside = fData->Encloses(The<Desktop>().WidgetAt(event->GetGlobalPoint()));
        if (IsPress(event))
            fPressWasInside = isInside;
        // A drag or release goes where its press went, whatever lies under the pointer now. After
        // a press inside and a release outside, isInside is false but fPressWasInside is still
        // true, so the widgets get their release.
        const bool followsPress =
            event->GetType() == IEvent::kMouseDrag || event->GetType() == IEvent::kLButtonUp;
        if (followsPress ? fPressWasInside : isInside)
            The<Dispatcher>().DeliverToWidgets(event);
        return true;
    }

    bool16 BaseHandleKeyboardEvent(IEvent* event) override
    {
        const InterfacePtr<IDialog> dialog{fData->GetWindow()};
        const bool hasFocus = fData->Encloses(KeyFocusHolder());
        // With no focus holder at all, the frontmost dialog still answers the keys.
        const bool isInFront = !KeyFocusHolder() && The<Desktop>().FrontWindow() == fData->GetWindow();
        if (!dialog || !(fData->IsModal() || hasFocus || isInFront))
            return false;

        // Keyboard events other than a key-down count as kVirtualNullKey, so they reach the
        // focused widget at most.
        const VirtualKey key = event->GetType() == IEvent::kKeyDown ? event->GetVirtualKey() : kVirtualNullKey;
        if (key == kVirtualEscapeKey) {
            RemoveNextKeyCmd();
            PressCancelButton(dialog);
        } else if (key == kVirtualReturnKey || key == kVirtualEnterKey) {
            RemoveNextKeyCmd();
            // The focused widget sees Return first. It may close the dialog while handling the
            // key, so IsOpen is asked only afterwards.
            const bool wasTaken = hasFocus && The<Dispatcher>().DeliverToWidgets(event);
            if (!wasTaken && dialog->IsOpen() && !ReturnOnlyFinishesEntry(dialog))
                dialog->PressDefaultButton();
        } else if (hasFocus) {
            The<Dispatcher>().DeliverToWidgets(event);
        } else if (key == kVirtualTabKey) {
            // Tab gets here only while focus is outside the dialog; otherwise the branch above has
            // sent it to the widgets.
            RemoveNextKeyCmd();
            TabInto(dialog);
        }
        return true;
    }

private:
    const FilterData* fData = As<FilterData>(this);
    bool fPressWasInside = false;
};

} // namespace

void InstallDialogFilter()
{
    DefineBoss(kDialogEventFilterBoss).With<Filter>().With<FilterData>().With<FilterObserver>();
}

} // namespace standin
