#pragma once

#include "core/plugin/Export.h"
#include "platform/host/swatches/Colors.h"
#include "platform/host/swatches/SwatchWidgets.h"

#include <unordered_set>

/// Fills a drop-down with a row for each colour of a swatch list or an indexed colour list.
///
/// The boss is a drop-down of row widgets. It also has an IUIDData, which records the list; an IUIDListData,
/// with the swatches and groups to leave out; an IIntegerData, which gets the selected index after each Setup;
/// and an IAssociatedWidgetLookup, which names the widget that shows the selected colour.
class GIZMOTRAY_EXPORT ColorListControlData : public CLXUnknown<IColorListControlData> {
public:
    using CLXUnknown::CLXUnknown;

    /// Makes all rows anew, so those of AddIgnore and AddUnnamed are gone. An invalid list only selects.
    void Setup(const UIDRef& list, LXIID listIID, IncludeCustom includeCustom, UID selected) override;
    /// "Custom..." takes on a swatch of the list that no row matches.
    void Select(UID swatch, bool16 invalidate = true, bool16 notify = true) override;
    bool16 IsSetup(const UIDRef& list) const override;
    /// When "Custom..." is selected and has no swatch, adds its colour to the list.
    UID GetSelection() const override;

    // The rows "(Ignore)" and "[Unnamed Color]". There is at most one of each.
    void AddIgnore() const override;
    void RemoveIgnore() const override;
    void AddUnnamed(const UIDRef& color) const override;
    void RemoveUnnamed() const override;

    virtual ~ColorListControlData() = default;

protected:
    /// Null for an empty text. The colour may be null.
    InterfacePtr<IControlView> CreateItemWidget(const LXString& text, const IColorData* color, bool16 isCustom,
                                                const UIDRef& entry) const;
    /// The row of a swatch, a group or the indexed colour of that index; null when the entry is gone.
    InterfacePtr<IControlView> CreateItemWidget(const UIDRef& entry, int32 index, UID noneSwatch) const;

private:
    using Exclusions = std::unordered_set<UID>;

    // Each answers the index of the row to select.
    int32 Rebuild(const ILXUnknown* list, const UIDList& excluded, UID selected);
    int32 AddIndexedColors(const IIndexedColorList* list, const Exclusions& excluded, UID selected,
                           int32 limit);
    int32 AddSwatches(UID noneSwatch, const Exclusions& excluded, UID selected, int32 limit);
    int32 AddCustomRow(const ILXUnknown* list, UID selected, int32 selectedRow);

    /// Answers the row's index, or kNotFound for a null row.
    int32 Append(IControlView* row, bool16 invalidate = false) const;
    int32 RowCount() const;
    IControlView* GetRow(int32 index) const;
    int32 FindLastRow(const char* text) const;
    void RemoveLastRow(const char* text) const;
    int32 FindRowFor(UID swatch);
    UIDRef GetListRef() const;

    void ShowSelection(int32 index);
    void SetupExternalSwatch(const UIDRef& entry, const IColorData* color);

    bool16 fIsSetup = false;
    IncludeCustom fIncludeCustom = kIncludeCustom;
    LXIID fListIID;
};
