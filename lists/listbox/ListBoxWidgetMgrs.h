#pragma once

#include "core/plugin/Export.h"
#include "platform/toolkit/tree/TreeViewBases.h"

// The makers of a list box's row widgets. Every row is as high as the list's attributes say.

/// Rows that show the translated strings of a list, in the large style.
/// In a list that scrolls sideways they are as wide as its IStringWidthTracker says.
class GIZMOTRAY_EXPORT StringListBoxWidgetMgr : public CTreeViewWidgetMgr {
public:
    explicit StringListBoxWidgetMgr(ILXUnknown* boss);

    InterfacePtr<IControlView> CreateWidgetForNode(const NodeID& node) const override;
    bool16 ApplyNodeIDToWidget(const NodeID& node, IControlView* row, int32 rowIndex) const override;
    LXReal GetNodeWidgetHeight(const NodeID& node) const override;
    LXReal GetNodeWidgetWidth(const NodeID& node) const override;

protected:
    /// Sets the text of the row's kRowTextWidgetID.
    bool16 ApplyDataToWidget(const NodeID& node, IPanelControlData* row, int32 rowIndex) const override;
    void RegisterStyles() override;
    /// The text to show for an item. The index is negative for a row that stands for none.
    virtual LXString GetStringFromControlData(int32 index) const;

private:
    bool ScrollsSideways() const;
    std::optional<LXReal> GetTrackedRowWidth() const;
};

/// String rows that are small even in the large style.
class GIZMOTRAY_EXPORT StringListBoxSmallWidgetMgr : public StringListBoxWidgetMgr {
public:
    using StringListBoxWidgetMgr::StringListBoxWidgetMgr;

protected:
    void RegisterStyles() override;
};

/// String rows in both styles.
class GIZMOTRAY_EXPORT StringListBoxLargeSmallWidgetMgr : public StringListBoxWidgetMgr {
public:
    using StringListBoxWidgetMgr::StringListBoxWidgetMgr;

protected:
    void RegisterStyles() override;
};

/// Rows that each borrow one view of a list. A view without a height gets that of the list's cells.
class GIZMOTRAY_EXPORT ViewListBoxTreeViewWidgetMgr : public CTreeViewWidgetMgr {
public:
    explicit ViewListBoxTreeViewWidgetMgr(ILXUnknown* boss);

    /// Gives the view back, so that it doesn't go with the row.
    void PreDeleteWidget(IControlView* row) const override;
    LXReal GetNodeWidgetHeight(const NodeID& node) const override;
    LXReal GetNodeWidgetWidth(const NodeID& node) const override;

protected:
    bool16 ApplyDataToWidget(const NodeID& node, IPanelControlData* row, int32 rowIndex) const override;
    void RegisterStyles() override;
};
