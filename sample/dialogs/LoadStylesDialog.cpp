/*
 * Lets the user choose which incoming styles to load. The shared LoadStyleElementList is the one
 * record of what is checked: the controller sets the defaults, the box in a row and
 * SetCheckAllState change the import status, and the rows are filled from it. On apply the
 * controller copies the names of the checked items into the LoadStylesData on the panel, where
 * they can be read afterwards.
 */
#include "sample/dialogs/LoadStylesDialog.h"

#include "dialogs/loadstyles/CLoadStyleDialog.h"
#include "dialogs/loadstyles/LoadStyleListNodeID.h"
#include "lists/nodes/ListAdapters.h"
#include "sample/lists/CheckedList.h"
#include "standin/host/Bosses.h"
#include "standin/host/Resources.h"

using namespace standin;

namespace sample {
namespace {

constexpr ClassID kLoadStylesPanelBoss = ClassID::Named("LoadStylesPanelBoss");
constexpr ClassID kLoadStylesListBoss = ClassID::Named("LoadStylesListBoss");
constexpr ClassID kImportBoxBoss = ClassID::Named("ImportBoxBoss");
constexpr RsrcID kItemRowRsrcID = 7300;

LoadStyleElement& ItemOf(const NodeID& node)
{
    // Style keys count from 1 and the list from 0, so key 3 is element 2. This holds only while
    // the keys follow the order of the list.
    return *LoadStyleElementList::GetList().at(AsLoadStyleListNodeID(node)->GetStyleKey() - 1);
}

// Takes the text by value because the parameter is replaced in place: "Incoming ^1" with the name
// "Body" becomes "Incoming Body".
LXString Filled(LXString text, const LXString& name)
{
    ReplaceStringParameters(&text, name);
    return text;
}

struct ItemAdapter : ListTreeViewAdapter {
    using ListTreeViewAdapter::ListTreeViewAdapter;

    int32 GetNumListItems() const override { return LengthOf(LoadStyleElementList::GetList()); }
    NodeID_rv GetNthListItem(const int32& n) const override
    {
        const auto& items = LoadStyleElementList::GetList();
        // An index outside the list gives an empty node instead of a read past the end.
        return IsIndexIn(items, n) ? LoadStyleListNodeID::Create(items[n].get()) : NodeID_rv{};
    }
};

struct ItemWidgetMgr : CTreeViewWidgetMgr {
    using CTreeViewWidgetMgr::CTreeViewWidgetMgr;

    // Reads the status from the item each time, so a row that is filled again shows the latest
    // choice whoever made it.
    bool16 ApplyDataToWidget(const NodeID& node, IPanelControlData* row, int32) const override
    {
        const LoadStyleElement& item = ItemOf(node);
        ShowInCheckedRow(row, item.GetStyleName(),
                         item.GetImportStatus() ? ITriStateControlData::kSelected
                                                : ITriStateControlData::kUnselected);
        return true;
    }
    // The ID has to match the one under which DefineLoadStylesDialog files the row's view.
    void RegisterStyles() override { RegisterStyleWidget(kLargeStyle, kItemRowRsrcID, kSamplePlugIn); }
};

struct ImportBoxObserver : RowBoxObserver {
    using RowBoxObserver::RowBoxObserver;

    void BoxChanged(const ClassID& change, IRowWidgetNode* row) override
    {
        // The node of the row leads back to the shared item. Any change other than a selection
        // counts as unchecking.
        ItemOf(row->Get()).SetImportStatus(change == kSelectedMsg);
    }
};

struct LoadStylesController : CLoadStyleDialog {
    using CLoadStyleDialog::CLoadStyleDialog;

    /// Nothing is overwritten unless the user asks for it.
    void PrepareStylesList(LoadStyleElementList::List& list) override
    {
        // Sets every item, whatever status it had before: a style that clashes starts unchecked,
        // the others checked.
        for (const auto& item : list)
            item->SetImportStatus(!item->IsClashing());
    }
    void ApplyDialogFields(IActiveContext* context, const WidgetID& cause) override
    {
        // The names are collected before the base class applies the dialog, so they do not depend
        // on what it does with the shared list.
        for (const auto& item : LoadStyleElementList::GetList()) {
            if (item->GetImportStatus())
                As<LoadStylesData>(this)->chosen.push_back(item->GetStyleName());
        }
        CLoadStyleDialog::ApplyDialogFields(context, cause);
    }
};

struct LoadStylesObserver : CLoadStyleDialogObserver {
    using CLoadStyleDialogObserver::CLoadStyleDialogObserver;

    LXString GetStyleDescription(const LXString& name, const LXIID&) override
    {
        return Filled("Incoming ^1", name);
    }
    LXString GetClashDescription(const LXString& name, const LXIID&) override
    {
        return Filled("Existing ^1", name);
    }
};

} // namespace

void LoadStylesData::SetCheckAllState(bool16 checked, LXIID protocol)
{
    // Items of other protocols keep their state. This changes only the items; the rows are not
    // redrawn here.
    for (const auto& item : LoadStyleElementList::GetList()) {
        if (item->GetStyleProtocol() == protocol)
            item->SetImportStatus(checked);
    }
}

void DefineLoadStylesDialog()
{
    // The data is part of the panel's own boss, which is how the controller reaches it with As on
    // itself.
    DefineBoss(kLoadStylesPanelBoss)
        .Like(kDialogPanelBoss)
        .With<LoadStylesData>()
        .With<LoadStylesController>()
        .With<LoadStylesObserver>();
    DefineBoss(kLoadStylesListBoss).Like(kTreeViewBoss).With<ItemAdapter>().With<ItemWidgetMgr>();
    DefineBoss(kImportBoxBoss).Like(kCheckBoxBoss).With<ImportBoxObserver>();
    // The check box in each row is of kImportBoxBoss, so that a click reaches ImportBoxObserver
    // and through it the item.
    The<Resources>().AddView(kSamplePlugIn, kItemRowRsrcID, CheckedRow(kImportBoxBoss, kImportCheckBoxID));
}

Widget LoadStylesPanel()
{
    // The description's frame is relative to this panel: 280 by 24 fills the panel exactly, which
    // runs from 16 to 296 and from 232 to 256.
    const Widget clash{.boss = kPanelBoss,
                       .id = kClashPanelID,
                       .frame = {16, 232, 296, 256},
                       .children = {{kStaticTextBoss, kClashDescriptionID, {0, 0, 280, 24}}}};
    return {.boss = kLoadStylesPanelBoss,
            .frame = {0, 0, 416, 272},
            .text = "Load Styles",
            .children = {
                Tree(kLoadStylesListBoss, kLoadStylesListID, {16, 16, 296, 168}, {.multipleSelection = true}),
                {kStaticTextBoss, kStyleDescriptionID, {16, 176, 296, 200}},
                {kStaticTextBoss, kClashHeadingID, {16, 204, 296, 228}, "Clashes with:"},
                clash,
                OKButton({312, 16}),
                CancelButton({312, 48}),
                DialogButton(kCheckAllButtonID, {312, 96}, "Check All"),
                DialogButton(kUncheckAllButtonID, {312, 128}, "Uncheck All")}};
}

} // namespace sample
