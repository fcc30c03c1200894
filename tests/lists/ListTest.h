#pragma once

#include "platform/toolkit/PanelControlData.h"
#include "sample/lists/Lists.h"
#include "tests/support/HostTest.h"

/// A string list box, 200 wide and 100 high with rows of 17, in a window.
class ListTest : public HostTest {
protected:
    void Show(TreeOptions options = {}, ClassID boss = kStringListBoxBoss)
    {
        list = ShowList(options, boss);
        data = As<IStringListBoxControlData>(list);
        controller = Peek<IListBoxController>(list);
        tree = Peek<ITreeViewMgr>(list);
    }

    /// Appends "Item 0", "Item 1" and so on.
    void Fill(int32 count)
    {
        AddNumberedItems(data, count);
        user.Idle();
    }

    /// In the row that many from the top of the view.
    Place Row(int32 position, LXReal x = 20) const { return {list, {x, (position + 0.5) * kListCellHeight}}; }
    LXReal ScrollOffset() const { return tree->GetVisibleContentBounds().top; }
    auto RowWidgets() const { return ChildrenOf(FindDescendant(list, kNodePanelWidgetID)); }

    R8Vector<int32> Selected() const
    {
        R8Vector<int32> indexes;
        controller->GetSelected(indexes);
        return indexes;
    }

    IControlView* list = nullptr;
    IStringListBoxControlData* data = nullptr;
    IListBoxController* controller = nullptr;
    ITreeViewMgr* tree = nullptr;
};
