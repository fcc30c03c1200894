#pragma once

#include "platform/host/styles/LoadStyles.h"
#include "sample/dialogs/Dialogs.h"

#include <optional>
#include <vector>

namespace sample {

/// On the panel of the load styles dialog. Fill in what it is to list before it opens.
struct LoadStylesData : CLXUnknown<ILoadStylesData> {
    using CLXUnknown::CLXUnknown;

    IDocument* GetSourceDocument() const override { return source; }
    R8Vector<LXIID> GetProtocols() const override { return protocols; }
    void SetCheckAllState(bool16 checked, LXIID protocol) override;
    void SetCancelled(bool16 cancelled) override { wasCancelled = cancelled; }

    IDocument* source = nullptr;
    R8Vector<LXIID> protocols;
    std::optional<bool> wasCancelled;
    /// The names that were checked when the dialog was applied.
    std::vector<LXString> chosen;
};

/// In each row.
inline constexpr WidgetID kImportCheckBoxID{7300};

void DefineLoadStylesDialog();
Widget LoadStylesPanel();

} // namespace sample
