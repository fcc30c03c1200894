/*
 * Shows a panel of labelled number fields and enters expressions in them, checking the text that
 * each one then shows. An entry is typed over the old text and confirmed with Return before the
 * text is read back. Some checks build on earlier ones, so their order matters. The scene ends by
 * going on to the other controls.
 */
#include "sample/fields/Fields.h"

#include "platform/toolkit/PanelControlData.h"
#include "sample/scenes/Scenes.h"
#include "standin/host/dialogs/Alerts.h"
#include "standin/host/values/Measurement.h"

using namespace standin;

namespace sample {
namespace {

constexpr WidgetID kColumnsID{1};
constexpr WidgetID kWidthID{2};
constexpr WidgetID kGutterID{3};
constexpr WidgetID kTintID{4};

LXRect FieldInRow(int32 row)
{
    // Rows are 30 apart and fields 22 high, which leaves a gap of 8: row 2 runs from 72 to 94.
    return LXRect{90, 12, 230, 34} + LXPoint{0, row * 30.0};
}

Widget LabelInRow(int32 row, const LXString& text, WidgetID field)
{
    return Label({12, FieldInRow(row).top, 86, FieldInRow(row).bottom}, text, field);
}

Widget FramePanel()
{
    // The height follows from the last row: its bottom is 34 + 90 = 124, and a margin of 12 makes
    // 136. Another row needs the 3 changed.
    return {.boss = kPanelBoss,
            .frame = {0, 0, 244, FieldInRow(3).bottom + 12},
            .children = {
                LabelInRow(0, "Columns:", kColumnsID),
                NumberField(kRealFieldBoss, kColumnsID, FieldInRow(0), 12, 1, 20),
                LabelInRow(1, "Width:", kWidthID),
                NumberField(kMeasureFieldBoss, kWidthID, FieldInRow(1), 72, 0, 1000),
                LabelInRow(2, "Gutter:", kGutterID),
                NumberField(kMeasureFieldBoss, kGutterID, FieldInRow(2), 12, 0, 1000),
                LabelInRow(3, "Tint:", kTintID),
                NumberField(kPercentFieldBoss, kTintID, FieldInRow(3), 100, 0, 100),
            }};
}

} // namespace

void PlayFields(Stage& stage)
{
    // Set before any entry, since the gutter below is entered without a unit and expected in
    // millimetres.
    CurrentIncrementPrefs().horizontalUnit = kMillimeters;
    const IControlView* panel = ShowInWindow(FramePanel(), "Entry fields");
    const auto enter = [&](WidgetID id, const WideString& entry) {
        const IControlView* field = FindDescendant(panel, id);
        stage.user.ReplaceText(field, entry);
        stage.user.Key(kVirtualReturnKey);
        return TextOf(field);
    };

    // Multiplication comes before addition: 12 + 6 = 18, which is within the limits of 1 and 20.
    Require(enter(kColumnsID, "12+3*2") == "18", "an entry may be arithmetic");
    // 36 is over the limit of 20, so the 18 from the entry before comes back.
    Require(enter(kColumnsID, "18*2") == "18", "an entry out of range is taken back");
    Require(The<Alerts>().raised.Take().size() == 1, "the user is told the limits");
    Require(enter(kWidthID, "5/2 in") == "2.5 in", "a field takes the unit of its entry");
    // Ten percent of 5 is 0.5, and the sum is 5.5.
    Require(enter(kGutterID, "5+10%") == "5.5 mm", "a percentage is a share of the other operand");
    Require(enter(kTintID, "100/3") == "33.33%", "a percentage is shown with its sign");

    PlayControlsBesideFields(stage);
}

} // namespace sample
