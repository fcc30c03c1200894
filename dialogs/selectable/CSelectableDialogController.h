#pragma once

#include "dialogs/base/CDialogController.h"

/// The controller of a selectable dialog. It needs a switcher on its boss, and hands each step on to the
/// controllers of those panels that have been shown, in the order of the group panel's children.
///
/// A subclass fills the dialog's own fields, and picks the first panel, in InitializeDialogFields.
class GIZMOTRAY_EXPORT CSelectableDialogController : public CDialogController {
public:
    using CDialogController::CDialogController;

    void UserCancelled() override;
    /// First brings the widget's panel to the front.
    void SelectDialogWidget(const WidgetID& id) override;

protected:
    /// Stops at the first panel that rejects a field, and brings it to the front.
    WidgetID ValidateDialogFields(IActiveContext* context) override;
    void ApplyDialogFields(IActiveContext* context, const WidgetID& cause) override;
    /// Resets the dialog's own fields, and the current panel only.
    void ResetDialogFields(IActiveContext* context) override;

public:
    /// Also takes away the rows of the panels that were shown only on demand.
    void ClosingDialog(IActiveContext* context) override;
};
