/*
 * Makes a string list box whose rows carry a hidden edit box for renaming. The widget manager
 * copies an item's string into its row, and the row passes it to the static text that is seen.
 * After an edit the same text data sends the new string back to the list. The notify flag keeps
 * the two directions apart, so filling a row does not write to the list.
 */
#include "sample/lists/NameList.h"

#include "core/controls/CVDEditBoxEventHandler.h"
#include "core/data/InLineEditEditingAttributes.h"
#include "lists/inplace/InLineEditController.h"
#include "lists/inplace/InLineEditEventHandlers.h"
#include "lists/inplace/InLineEditEventMonitor.h"
#include "lists/inplace/InLineEditView.h"
#include "lists/listbox/ListBoxWidgetMgrs.h"
#include "platform/toolkit/PanelControlData.h"
#include "platform/toolkit/TextControlData.h"
#include "standin/host/Bosses.h"
#include "standin/host/Resources.h"
#include "standin/toolkit/tree/TreeWidgets.h"

using namespace standin;

namespace sample {

namespace {

constexpr ClassID kNameEditBoxBoss = ClassID::Named("NameEditBoxBoss");
constexpr RsrcID kNameRowRsrcID = 5010;

// The list has one level, so a node's place among the root's children is also the index of its
// item. The list passed in must be on a boss with a hierarchy adapter.
int32 IndexOfNode(const ILXUnknown* list, const NodeID& node)
{
    const InterfacePtr<ITreeViewHierarchyAdapter> adapter{list};
    return adapter->GetChildIndex(adapter->GetRootNode(), node);
}

/// Shows the row's text in its static text, and hands an edited one to the list.
class RowName : public KSTextControlData {
public:
    using KSTextControlData::KSTextControlData;

protected:
    void Changed(bool16 invalidate, bool16 notify) override
    {
        // The static text is looked up on each change and may be absent, in which case there is
        // nothing to update here.
        if (InterfacePtr<ITextControlData> shown{FindDescendant(this, kInLineStaticTextWidgetID)})
            shown->SetString(GetString());
        // ApplyDataToWidget sets the string with notify off and so stops short of this. An edit in
        // the third row replaces the item at index 2.
        if (const auto list = QueryEnclosing<IStringListBoxControlData>(this); list && notify)
            list->Replace(GetString(), IndexOfNode(list, NodeOfRow(this)));
        KSTextControlData::Changed(invalidate, notify);
    }
};

class RowEditAttributes : public InLineEditEditingAttributes {
public:
    using InLineEditEditingAttributes::InLineEditEditingAttributes;

    // The row's highlight stands for its selection, so there is no second flag to keep in step.
    bool16 IsSelected() const override { return Peek<IControlView>(this)->IsHilited(); }
};

/// Selects only after the base has seen whether the row was selected before.
class NameRowEH : public InLineEditClickPauseClickEH {
public:
    using InLineEditClickPauseClickEH::InLineEditClickPauseClickEH;

    bool16 LButtonDn(IEvent* event) override
    {
        // Must run before the selection changes: if the row were selected first, a first click
        // would look like the second one, which starts an edit.
        InLineEditClickPauseClickEH::LButtonDn(event);
        if (const auto selection = QueryEnclosing<ITreeViewController>(this))
            selection->ProcessSelectionRules(event, GetUID(this));
        // The click counts as handled whatever the base returned, and also when no controller
        // encloses the row.
        return true;
    }
};

class NameListWidgetMgr : public StringListBoxWidgetMgr {
public:
    using StringListBoxWidgetMgr::StringListBoxWidgetMgr;

protected:
    bool16 ApplyDataToWidget(const NodeID& node, IPanelControlData* row, int32) const override
    {
        Peek<ITextControlData>(row)->SetString(GetStringFromControlData(IndexOfNode(this, node)),
                                               /*invalidate=*/true, /*notify=*/false);
        return true;
    }

    // Registers the row with the edit box under the large style, in place of the usual string row.
    void RegisterStyles() override { RegisterStyleWidget(kLargeStyle, kNameRowRsrcID, kSamplePlugIn); }
};

} // namespace

void DefineNameList()
{
    // This boss, unlike the others here, is given its handler without being based on another boss.
    DefineBoss(kInLineEditEventMonitorBoss).With<InLineEditEventMonitorEH>();
    DefineBoss(kNameListBoss).Like(kStringListBoxBoss).With<NameListWidgetMgr>();
    DefineBoss(kNameEditBoxBoss).Like(kEditBoxBoss).With<InLineEditChildEditboxEH>();
    DefineBoss(kNameRowBoss)
        .Like(kTreeRowBoss)
        .With<InLineEditView>()
        .With<RowName>()
        .With<RowEditAttributes>()
        .With<InLineEditController>()
        .With<InLineEditObserver>()
        .With<EditScheduler>()
        .With<NameRowEH>();

    constexpr LXRect kRow{0, 0, 100, kListCellHeight};
    // Covers the whole row and starts out hidden, so a row shows its name until an edit begins.
    const Widget editor{.boss = kNameEditBoxBoss,
                        .id = kInLineEditWidgetID,
                        .frame = kRow,
                        .binding = kBindAll,
                        .visible = false};
    The<Resources>().AddView(kSamplePlugIn, kNameRowRsrcID,
                             {.boss = kNameRowBoss, .frame = kRow, .children = {editor}});
}

} // namespace sample
