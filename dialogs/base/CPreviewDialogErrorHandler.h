#pragma once

#include "core/plugin/Export.h"
#include "platform/host/dialogs/DialogParts.h"

/// Ends a dialog whose preview has failed as if the user had cancelled it. It reports nothing itself: the
/// error comes back to whoever waits for the dialog.
class GIZMOTRAY_EXPORT CPreviewDialogErrorHandler : public CLXUnknown<IPreviewDialogErrorHandler> {
public:
    using CLXUnknown::CLXUnknown;

    void ReportError(ErrorCode& /*error*/) override {}
    void CleanupDialog(IDialog* dialog) override;
    virtual ~CPreviewDialogErrorHandler() = default;
};
