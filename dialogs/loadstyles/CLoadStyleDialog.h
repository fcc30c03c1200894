#pragma once

#include "dialogs/base/CDialogController.h"
#include "dialogs/base/CDialogObserver.h"
#include "dialogs/loadstyles/LoadStyleElementList.h"

// The dialog in which the user picks the styles or text variables to bring in from another document. Both
// classes stand on the boss of its panel, which also needs an ILoadStylesData. The tree kLoadStylesListID shows
// the items of LoadStyleElementList, each as a LoadStyleListNodeID.

/// Fills the list as the dialog opens, and empties it when the dialog is applied or cancelled.
class GIZMOTRAY_EXPORT CLoadStyleDialog : public CDialogController {
public:
    using CDialogController::CDialogController;

    void UserCancelled() override;

protected:
    void InitializeDialogFields(IActiveContext* context) override;
    WidgetID ValidateDialogFields(IActiveContext*) override { return kAllFieldsValid; }
    /// Imports nothing: a subclass imports the checked items, and then calls this, which deletes them.
    void ApplyDialogFields(IActiveContext* context, const WidgetID& cause) override;

    /// Called with the freshly filled list, before it is shown.
    virtual void PrepareStylesList(LoadStyleElementList::List& list) = 0;
    /// Lists the styles that the ILoadStylesData asks for. Override it to list text variables.
    virtual void PopulateList();

private:
    void EmptyList();
};

/// Makes the check-all and uncheck-all buttons work, and describes the selected row.
class GIZMOTRAY_EXPORT CLoadStyleDialogObserver : public CDialogObserver {
public:
    using CDialogObserver::CDialogObserver;

    void Update(const ClassID& change, ISubject* subject, const LXIID& protocol, void* changedBy) override;
    void AutoAttach() override;
    void AutoDetach() override;

protected:
    // Asked when one row is selected; the second only when it clashes.
    virtual LXString GetStyleDescription(const LXString& name, const LXIID& protocol) = 0;
    virtual LXString GetClashDescription(const LXString& name, const LXIID& protocol) = 0;
    // Each sets the check-all state of the first two style tables, and has the rows filled again.
    virtual void HandleCheckAll();
    virtual void HandleUnCheckAll();

private:
    void DescribeSelection(const IControlView* list);
};
