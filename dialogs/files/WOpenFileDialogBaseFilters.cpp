#include "dialogs/files/FileDialogSteps.h"
#include "dialogs/files/WOpenFileDialogBase.h"
#include "dialogs/files/WOpenSaveDlgUtils.h"

using namespace file_dialog;
using OpenFileDialog::kAllFilesFilterName;

const LXString OpenFileDialog::kAllFilesFilterName{"All Files"};

namespace {

void AppendPatterns(LXString& list, const LXString& patterns)
{
    if (!list.IsEmpty())
        list.Append(U';');
    list.Append(patterns);
}

} // namespace

void WOpenFileDialogBase::AddExtension(const LXString* filterName, const LXString* extension)
{
    if (!filterName || filterName->IsEmpty())
        return;

    const LXString name = Translated(*filterName);
    if (const int32 index = IndexOfFilter(name); index != kNotFound)
        AppendPatterns(fFilters[index].value, PatternFor(*extension));
    else
        fFilters.push_back({name, PatternFor(*extension)});
}

void WOpenFileDialogBase::AppendAllFilesToFilterList()
{
    if (!StartsWithAllFiles())
        fFilters.insert(fFilters.begin(), {Translated(kAllFilesFilterName), "*.*"});
}

void WOpenFileDialogBase::AddAllSupportedFilesFilter(const LXString& filterName)
{
    const LXString name = Translated(filterName);
    if (IndexOfFilter(name) != kNotFound)
        return;

    const LXString allFiles = Translated(kAllFilesFilterName);
    LXString supported;
    for (const auto& [each, patterns] : fFilters) {
        if (each != allFiles)
            AppendPatterns(supported, patterns);
    }
    fFilters.insert(fFilters.begin() + (StartsWithAllFiles() ? 1 : 0), {name, supported});
}

void WOpenFileDialogBase::SetDefaultFilter(const LXString& filterName)
{
    fDefaultFilter = Translated(filterName);
}

uint32 WOpenFileDialogBase::GetDefaultFilterIndex() const
{
    if (!fDefaultFilter.IsEmpty())
        return IndexOfFilter(fDefaultFilter) + 1;
    if (fDefaultExtension.IsEmpty())
        return 0;

    const LXString pattern = PatternFor(fDefaultExtension);
    int32 number = LengthOf(fFilters);
    while (number > 0 && !WOpenSaveDlgUtils::DoesListContainExtension(fFilters[number - 1].value, pattern))
        --number;
    return number;
}

std::vector<COMDLG_FILTERSPEC> WOpenFileDialogBase::InitFilterString() const
{
    std::vector<COMDLG_FILTERSPEC> filters;
    for (const auto& [name, patterns] : fFilters)
        filters.push_back({name.GrabTString(), patterns.GrabTString()});
    return filters;
}

int32 WOpenFileDialogBase::IndexOfFilter(const LXString& translatedName) const
{
    for (int32 index = 0; index < LengthOf(fFilters); ++index) {
        if (fFilters[index].key == translatedName)
            return index;
    }
    return kNotFound;
}

bool WOpenFileDialogBase::StartsWithAllFiles() const
{
    return IndexOfFilter(Translated(kAllFilesFilterName)) == 0;
}
