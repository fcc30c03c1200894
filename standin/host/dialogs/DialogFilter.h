#pragma once

namespace standin {

/// Defines kDialogEventFilterBoss. In a dialog Return presses the default button, Escape the Cancel button,
/// and Tab moves key focus. While the dialog is modal, other windows get nothing.
void InstallDialogFilter();

} // namespace standin
