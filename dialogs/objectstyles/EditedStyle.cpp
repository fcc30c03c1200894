#include "dialogs/objectstyles/EditedStyle.h"

#include "platform/host/dialogs/SelectableDialog.h"

R8Vector<ClassID> CategoriesOfPanel(const ILXUnknown* panel)
{
    R8Vector<ClassID> categories;
    if (InterfacePtr<IObjStylesSelectablePanelData> data{panel})
        data->GetAssociatedCategories(categories);
    return categories;
}

bool IsPanelInUse(const ILXUnknown* panel, const IEnabledCategoryList& enabled)
{
    return std::ranges::any_of(CategoriesOfPanel(panel),
                               [&](ClassID category) { return enabled.Contains(category); });
}

void RefreshCategoryEntries(const ILXUnknown* dialog)
{
    if (InterfacePtr<ICategoryData> data{dialog}) {
        const auto utils = UtilsBoss::QueryUtils<IObjStylesUIUtils>();
        data->SetEntries(utils->GetCategoryEntries(Peek<ISelectableDialogSwitcher>(dialog)));
    }
}
