#pragma once

#include "dialogs/base/CDialogObserver.h"

// Each of these stands on a boss that has a switcher, and has it show the panel that the user picks. When the
// panel being left is not valid, the switcher undoes the pick.

/// The observer of a selectable dialog: its buttons, and its list box or drop-down list.
class GIZMOTRAY_EXPORT CSelectableDialogObserver : public CDialogObserver {
public:
    using CDialogObserver::CDialogObserver;

    void Update(const ClassID& change, ISubject* subject, const LXIID& protocol, void* changedBy) override;
    void AutoAttach() override;
    void AutoDetach() override;

protected:
    /// Asked when the list's selection changes; negative for no panel. Override it when the selection widget
    /// is no list box.
    virtual int32 GetSelectedPanelIndex();
};

/// For a set of selectable panels inside another dialog: it watches the selection widget, and no buttons.
class GIZMOTRAY_EXPORT CSubSelDialogObserver : public AbstractDialogObserver {
public:
    using AbstractDialogObserver::AbstractDialogObserver;

    void Update(const ClassID& change, ISubject* subject, const LXIID& protocol, void* changedBy) override;
    void AutoAttach() override;
    void AutoDetach() override;
};

/// For a dialog with a drop-down list, and with the buttons kNextPanelButtonWidgetID and
/// kPreviousPanelButtonWidgetID, which wrap around.
class GIZMOTRAY_EXPORT DropDownSelDlgObserver : public CDialogObserver {
public:
    using CDialogObserver::CDialogObserver;

    void Update(const ClassID& change, ISubject* subject, const LXIID& protocol, void* changedBy) override;
    void AutoAttach() override;
    void AutoDetach() override;
};
