#pragma once

#include "core/plugin/Export.h"
#include "platform/host/objectstyles/ObjStylesDialog.h"

/// Describes one panel of the object styles dialog to the host. Derive a class for each panel, and fill the
/// fields in its constructor.
class GIZMOTRAY_EXPORT CObjStylesSelectablePanelInfoData : public CLXUnknown<IObjStylesSelectablePanelData> {
public:
    explicit CObjStylesSelectablePanelInfoData(ILXUnknown* boss);

    ClassID GetAssociatedParentCategory() const override { return fAssociatedParentCategory; }
    void GetAssociatedCategories(R8Vector<ClassID>& categories) const override
    {
        categories = fAssociatedCategories;
    }
    bool16 IsBaseGroup() const override { return fIsBaseGroup; }
    GroupType GetGroupType() const override { return fGroupType; }
    ClassID GetPanelClassID() const override { return fPanelClassID; }
    WidgetID GetPanelWidgetID() const override { return fPanelWidgetID; }
    void GetPanelName(LXString& name) const override { name = fPanelName; }

    virtual ~CObjStylesSelectablePanelInfoData() = default;

protected:
    ClassID fAssociatedParentCategory;
    R8Vector<ClassID> fAssociatedCategories;
    /// Whether the panel's row is in the category tree, where an Alt-click on another row switches it too.
    bool16 fIsBaseGroup = true;
    ClassID fPanelClassID;
    WidgetID fPanelWidgetID;
    LXString fPanelName;
    GroupType fGroupType = kDefaultGroup;
};
