/*
 * Defines the bosses of drop-downs, combo boxes, button groups and the shortcut box, and describes
 * ready-made widgets of some of them. DefineWidgets has to run first, since many bosses here are
 * like its panel, check box or edit box. A combo box and a button panel are compounds, whose
 * children have bosses known only to this file. List entries travel in a set-up function and reach
 * the list when the widget is built.
 */
#include "sample/controls/Controls.h"

#include "core/controls/ControlEventHandlers.h"
#include "core/controls/GroupButtonPanelEH.h"
#include "core/controls/ShortcutEditBoxEH.h"
#include "core/controls/typeahead/TypeaheadComboxEditBoxEH.h"
#include "core/controls/typeahead/TypeaheadDropDownEH.h"
#include "core/data/CPanelControlData.h"
#include "core/views/ThinViews.h"
#include "platform/host/KeyFocus.h"
#include "sample/controls/Proxy.h"
#include "standin/host/Bosses.h"
#include "standin/host/Holder.h"
#include "standin/toolkit/WidgetUtils.h"
#include "standin/toolkit/controls/ButtonGroups.h"
#include "standin/toolkit/controls/DropDownList.h"

using namespace standin;

namespace sample {

namespace {

constexpr ClassID kComboEditBoxBoss = ClassID::Named("ComboEditBoxBoss");
constexpr ClassID kComboArrowBoss = ClassID::Named("ComboArrowBoss");
constexpr ClassID kPanelButtonBoss = ClassID::Named("PanelButtonBoss");

/// Tab stops in the combo box's edit box, not here.
class ComboArrowEH : public DropDownEH<> {
public:
    using DropDownEH::DropDownEH;

    bool16 WantsTabKeyFocus() const override { return false; }
};

void DefineDropDowns()
{
    DefineBoss(kDropDownBoss)
        .Like(kWidgetBoss)
        .With<DropDownView>()
        .With<DropDownController>()
        .With<StringList>()
        .With<DropDownEH<TypeaheadDropDownEH>>();
    DefineBoss(kWidgetDropDownBoss)
        .Like(kPanelBoss)
        .With<DropDownView>()
        .With<DropDownController>()
        .With<DropDownRows<CPanelControlData>>()
        .With<DropDownEH<>>();

    // The controller and the strings belong to the combo box itself. The arrow below has the view
    // of a drop-down but neither of these.
    DefineBoss(kComboBoxBoss)
        .Like(kPanelBoss)
        .With<CVDComboBoxView>()
        .With<DropDownController>()
        .With<StringList>()
        .With<PanelEventHandler>();
    DefineBoss(kComboEditBoxBoss).Like(kEditBoxBoss).With<TypeaheadComboxEditBoxEH>();
    DefineBoss(kComboArrowBoss).Like(kWidgetBoss).With<DropDownView>().With<ComboArrowEH>();
}

void DefineButtonGroups()
{
    DefineBoss(kClusterBoss).Like(kPanelBoss).With<ClusterSelection>().With<Marker>(kSingleTabStopMarkerIID);
    DefineBoss(kRadioButtonBoss)
        .Like(kCheckBoxBoss)
        .With<RadioButtonView>()
        .With<RadioButtonData>()
        .With<ASRadioTriStateControlEventHandler>();

    // The focus index is kept on the panel, not on its buttons.
    DefineBoss(kButtonPanelBoss).Like(kPanelBoss).With<Holder<IFocusIndex>>().With<GroupButtonPanelEH>();
    DefineBoss(kPanelButtonBoss)
        .Like(kCheckBoxBoss)
        .With<LatchingButtonView>()
        .With<FocusMark>()
        .With<KSNoKeyFocusTriStateEH>();
}

auto AddingStrings(const std::vector<LXString>& entries)
{
    // Copies the entries, since the caller's vector may be gone by the time the list is built.
    return [entries](IControlView* list) {
        for (const LXString& entry : entries)
            Peek<IStringListControlData>(list)->AddString(entry);
    };
}

} // namespace

void DefineControls()
{
    DefineDropDowns();
    DefineButtonGroups();
    DefineProxy();
    DefineBoss(kShortcutBoxBoss).Like(kEditBoxBoss).With<ShortcutEditBoxEH>();
}

Widget DropDown(WidgetID id, const LXRect& frame, const std::vector<LXString>& entries)
{
    return {.boss = kDropDownBoss, .id = id, .frame = frame, .setUp = AddingStrings(entries)};
}

Widget ComboBox(WidgetID id, const LXRect& frame, const std::vector<LXString>& entries)
{
    // The arrow takes the last 20 units and the edit box the rest, both measured from the combo
    // box's own corner. A frame of 120 by 24 gives the edit box 0 to 100 and the arrow 100 to 120.
    // The frame must be wider than 20.
    const LXReal arrowLeft = frame.Width() - 20;
    return {
        .boss = kComboBoxBoss,
        .id = id,
        .frame = frame,
        .setUp = AddingStrings(entries),
        .children = {{kComboEditBoxBoss, kCompoundEditWidgetID, {0, 0, arrowLeft, frame.Height()}},
                     {kComboArrowBoss, kCompoundFocusWidgetID, {{arrowLeft, 0}, frame.Dimensions()}}},
    };
}

Widget ButtonPanel(WidgetID id, const LXRect& frame, int32 columns, const std::vector<LXString>& titles)
{
    // Rounds up, so that a last row that is not full still counts: 5 titles in 2 columns give (5 +
    // 1) / 2 = 3 rows. The number of columns must be at least 1. Without titles there are 0 rows,
    // but then the loop that divides by them does not run.
    const int32 rows = (LengthOf(titles) + columns - 1) / columns;
    Widget panel{kButtonPanelBoss, id, frame};
    for (int32 i = 0; i < LengthOf(titles); ++i) {
        const LXPoint cell{frame.Width() / columns, frame.Height() / rows};
        // Fills row by row. In a frame of 200 by 90 with those 5 titles, a cell is 100 by 30, and
        // title 3 goes to column 1, row 1, at 100, 30. Its button ends at 198, 58, which leaves a
        // gap of 2 to its neighbours.
        const LXPoint corner{cell.x * (i % columns), cell.y * (i / columns)};
        panel.children.push_back(
            {kPanelButtonBoss, kUnnamedWidgetID, {corner, corner + cell - LXPoint{2, 2}}, titles[i]});
    }
    return panel;
}

} // namespace sample
