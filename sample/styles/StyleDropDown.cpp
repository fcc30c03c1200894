/*
 * Builds the drop-down that lists the styles of a table, and a document for it to work on.
 * DefineStyleDropDown sets up the bosses and the row resource, and has to run before such a widget
 * is made. StyleDropDown then describes one widget and gives its view an observer for the chosen
 * table. StyledDocument supplies the active document and selection whose style is shown and
 * applied.
 */
#include "sample/styles/StyleDropDown.h"

#include "lists/styles/CStyleGroupListControlData.h"
#include "lists/styles/DropDownTypeAhead.h"
#include "lists/styles/StyleDDListObserver.h"
#include "platform/host/styles/StyleSuite.h"
#include "platform/host/styles/StyleTables.h"
#include "sample/controls/Controls.h"
#include "standin/host/Bosses.h"
#include "standin/host/Documents.h"
#include "standin/host/Holder.h"
#include "standin/host/Resources.h"
#include "standin/host/selection/Selection.h"
#include "standin/host/styles/StyleSuite.h"
#include "standin/host/styles/StyleTables.h"
#include "standin/toolkit/controls/StyleListRow.h"

using namespace standin;

namespace sample {

namespace {

constexpr RsrcID kFlatRowRsrcID = 5040;

// Answers the questions of StyleDDListObserver for one table, whose IID is fixed when the observer
// is made. It also keeps the two row numbers that the base class sets and reads back, and both are
// kNoRow until then.
class TableObserver : public StyleDDListObserver {
public:
    TableObserver(ILXUnknown* boss, LXIID table) : StyleDDListObserver(boss), fTable(table) {}

protected:
    void SetOverrideIconIndex(int32 row) override { fMarkedRow = row; }
    int32 GetOverrideIconIndex() const override { return fMarkedRow; }
    void SetSelectedStyleIndex(int32 row) override { fShownRow = row; }
    int32 GetSelectedStyleIndex() const override { return fShownRow; }

    LXIID GetStyleKindIID() const override { return StyleKindOf(fTable); }
    LXIID GetStyleNameTableIID() const override { return fTable; }
    LXIID GetStyleSuiteIID() const override { return IStyleSuite::kIID; }
    // This ID and the plug-in ID below must match the pair under which DefineStyleDropDown adds
    // the row's view.
    int32 GetItemWidgetRsrcID() const override { return kFlatRowRsrcID; }
    PluginID GetPluginID() const override { return kSamplePlugIn; }
    WidgetID GetStylePanelWidgetID() const override { return kStylePanelID; }
    LXString GetNoStyleName() const override { return "[None]"; }
    bool16 SortStyleListWhenRebuildList() const override { return true; }
    // No style counts as being edited.
    UID GetEditStyleUID(ILXUnknown*) const override { return kInvalidUID; }
    bool16 IsValidDeleteStyleCmdProcessed(const ClassID&) const override { return false; }

    LXString GetStyleName(UID style, IDataBase* dataBase) const override
    {
        const auto node = Instantiate<IStyleGroupHierarchy>({dataBase, style});
        // A UID that yields no style node, such as that of a style that is gone, gives an empty
        // name.
        return node ? node->GetName() : kNullString;
    }

private:
    static LXIID StyleKindOf(LXIID table)
    {
        // The frame grid table has a kind of its own, and any other table is taken to hold
        // ordinary styles.
        return table == kFrameGridStyleTableIID ? kFrameGridStyleKindIID : kOrdinaryStyleKindIID;
    }

    LXIID fTable;
    int32 fMarkedRow = kNoRow;
    int32 fShownRow = kNoRow;
};

} // namespace

void DefineStyleDropDown()
{
    DefineBoss(kStyleListRowBoss).Like(kStaticTextBoss).With<Holder<IUIDData>>().With<RowLevelAndIcon>();
    // The observer is missing from this boss because it needs a table, which differs from one
    // drop-down to the next. StyleDropDown puts it on each view.
    DefineBoss(kStyleListBoss)
        .Like(kWidgetDropDownBoss)
        .With<Holder<IUIDData>>()
        .With<Holder<IUIDListData>>()
        .With<CStyleGroupListControlData>()
        .With<CStyleDropDownTypeAhead>();
    The<Resources>().AddView(kSamplePlugIn, kFlatRowRsrcID, {.boss = kStyleListRowBoss});
}

Widget StyleDropDown(WidgetID id, const LXRect& frame, LXIID table)
{
    // The table is captured by value, because the set-up runs on the view after this function has
    // returned.
    const auto observe = [table](IControlView* view) { Put<TableObserver>(view, IObserver::kIID, table); };
    return {.boss = kStyleListBoss, .id = id, .frame = frame, .setUp = observe};
}

// The table is made from the document's workspace, which works because the struct declares
// document before table: members are initialised in the order of their declaration.
StyledDocument::StyledDocument()
    : document(NewDocument()),
      table(AddStyleTable(document->GetWorkspace(), kFirstStyleTableIID, StyleTable::kGrouped))
{
    const auto selection = NewSelectionManager(GetDataBase(document));
    // The pointer here is a local one, while text stays in use after the constructor, so the
    // selection that carries it has to be kept.
    KeepUntilStop(selection);
    text = Put<StyleSuite>(selection);
    SetActiveDocument(document);
    SetActiveSelection(selection);
}

} // namespace sample
