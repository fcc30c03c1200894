#include "dialogs/base/CPreviewDialogErrorHandler.h"

#include "platform/host/dialogs/Dialog.h"

// DialogCancelled sets the error aside before Close schedules its command.
void CPreviewDialogErrorHandler::CleanupDialog(IDialog* dialog)
{
    dialog->DialogCancelled();
    dialog->Close();
}
