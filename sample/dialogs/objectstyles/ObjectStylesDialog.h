#pragma once

#include "dialogs/objectstyles/CObjStylesSelDlgObserver.h"
#include "platform/host/objectstyles/ObjStylesDialog.h"
#include "sample/dialogs/Dialogs.h"
#include "sample/dialogs/objectstyles/StylePanels.h"

namespace sample {

/// Edits the style that the name field names as the dialog opens.
class ObjectStylesObserver : public CObjStylesSelDlgObserver {
public:
    using CObjStylesSelDlgObserver::CObjStylesSelDlgObserver;

protected:
    void InitializeData() override;
    void InitializeStyleInfo(LXString& name) override;
    bool16 UpdateXPPanelsCategoryInfo(const WidgetID& box) override;
};

void DefineObjectStylesDialog();

/// The panel of the dialog. It opens on the general panel.
Widget ObjectStylesPanel(const LXString& styleName);

/// The row of a panel in the trees of a dialog's panel, and the check box in it; the row must be in view.
IControlView* RowOfStylePanel(const ILXUnknown* dialog, int32 panel);
IControlView* BoxOfStylePanel(const ILXUnknown* dialog, int32 panel);

} // namespace sample
