/*
 * Plays a style tree and a style drop-down that work on the same table. The table gets ungrouped
 * styles and a group with two more, so that a range can cross the group. The tree is used for
 * selecting, the drop-down for applying a style to the selected text of the active document.
 */
#include "platform/toolkit/PanelControlData.h"
#include "sample/scenes/Scenes.h"
#include "sample/styles/StyleDropDown.h"
#include "sample/styles/StyleTree.h"
#include "sample/views/Views.h"
#include "standin/host/Bosses.h"
#include "standin/host/Documents.h"
#include "standin/host/selection/Selection.h"
#include "standin/host/styles/StyleSuite.h"
#include "standin/host/styles/StyleTables.h"

using namespace standin;

namespace {

constexpr WidgetID kDropDownID{101};
constexpr WidgetID kTreeID{102};

} // namespace

void sample::PlayStyles(Stage& stage)
{
    PlaySwatchesBesideStyles(stage);

    const StyledDocument styled;
    StyleTable* table = styled.table;
    const UID body = table->AddStyle("Body");
    const UID heads = table->AddGroup("Heads");
    table->SetShortcut(table->AddStyle("Title", heads), kNumericPad1, kCommandModifier);
    const UID subhead = table->AddStyle("Subhead", heads);
    table->SetShortcut(table->AddStyle("Caption beneath a full-page picture"), kNumericPad3, kShiftModifier);
    table->SetShortcut(table->AddStyle("Footnote"), kNumericPad1, kCommandModifier);

    // The rows of styles draw kDiamondIcon, so the icons are added before the panel is shown.
    AddIcons();
    const IControlView* panel =
        ShowInWindow({.boss = kPanelBoss,
                      .frame = {0, 0, 300, 212},
                      .children = {StyleDropDown(kDropDownID, {16, 16, 284, 40}, kFirstStyleTableIID),
                                   StyleTree(kTreeID, {16, 50, 284, 196}, styled.document->GetWorkspace())}},
                     "Styles");

    const InterfacePtr<ITreeViewMgr> tree{FindDescendant(panel, kTreeID)};
    // "Subhead" is inside the group and has a row to click once the group is open.
    tree->ExpandNode(NodeOfStyle(heads), /*withDescendants=*/false);
    stage.user.Idle();
    stage.user.Click(tree->QueryWidgetFromNode(NodeOfStyle(body)));
    stage.user.Click(tree->QueryWidgetFromNode(NodeOfStyle(subhead)), kShiftModifier);
    // The range covers four rows, "Body", "Heads", "Title" and "Subhead", and the group does not
    // count.
    Require(Peek<ITreeViewController>(tree)->GetSelectedItems().size() == 3, "a range leaves out the group");

    stage.user.Click(FindDescendant(panel, kDropDownID));
    // "Subhead" is the one style whose name starts with this letter. Override marks the text as
    // departing from its current style, so the check holds if that style is now "Subhead".
    stage.user.Type("s");
    styled.text->Override();
    Require(styled.text->IsStyleOverridden(subhead), "typing in the drop-down applies a style");
}
