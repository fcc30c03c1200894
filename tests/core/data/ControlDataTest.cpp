/*
 * Puts data interfaces on a widget and checks their limits, the messages and redraws that a change
 * causes, and the bytes they store. Values go in through the setters and are then compared by
 * getter, by Listener, by DirtyCount or by Write, whose output pins the order and width of the
 * stored fields.
 */
#include "core/data/AssociatedWidgetAttributes.h"
#include "core/data/CCounterControlData.h"
#include "core/data/CIntegerControlData.h"
#include "core/data/InLineEditEditingAttributes.h"
#include "standin/host/LayoutUtils.h"
#include "standin/host/Session.h"
#include "tests/support/HostTest.h"

namespace {

constexpr int32 kLargest = std::numeric_limits<int32>::max();
constexpr int32 kSmallest = std::numeric_limits<int32>::min();

class ControlData : public HostTest {
protected:
    // Taller than wide, which the counter reports as vertical until its test resizes the widget.
    InterfacePtr<IControlView> widget = Build({.boss = kPanelBoss, .frame = {0, 0, 16, 100}});
};

TEST_F(ControlData, CounterStaysWithinItsBounds)
{
    using Step = int32 (ICounterControlData::*)(bool16, bool16);
    // The bounds take effect at the step: 99 is brought down to 20, and a step of ten leaves 10. A
    // maximum below the minimum gives way, so 7 between 10 and 5 ends at 10. In the last two rows
    // a plain addition or subtraction of ten would overflow int32.
    const struct {
        int32 minimum, maximum, start;
        Step step;
        int32 result;
    } cases[] = {
        {0, 20, 5, &ICounterControlData::Increment, 6},
        {0, 20, 15, &ICounterControlData::IncrementMultiple, 20},
        {0, 20, -3, &ICounterControlData::Decrement, 0},
        {0, 20, 99, &ICounterControlData::DecrementMultiple, 10},
        {10, 5, 7, &ICounterControlData::Decrement, 10},
        {0, kLargest, kLargest - 1, &ICounterControlData::IncrementMultiple, kLargest},
        {kSmallest, 0, kSmallest + 1, &ICounterControlData::DecrementMultiple, kSmallest},
    };
    ICounterControlData* counter = Put<CCounterControlData>(widget);
    for (auto [minimum, maximum, start, step, result] : cases) {
        counter->SetMinimum(minimum);
        counter->SetMaximum(maximum);
        counter->SetValue(start);
        EXPECT_EQ((counter->*step)(/*invalidate=*/true, /*notify=*/true), result) << start;
        EXPECT_EQ(counter->GetValue(), result);
    }
}

TEST_F(ControlData, CounterAnnouncesEvenAStepThatGoesNowhere)
{
    auto* counter = Put<CCounterControlData>(widget);
    Listener listener{widget, ICounterControlData::kIID};
    std::vector<std::tuple<int32, int32, bool>> heard;
    listener.onChange = [&](void* changedBy) {
        const auto& params = *static_cast<CounterControlUpdateParams*>(changedBy);
        heard.emplace_back(params.oldValue, params.newValue, params.vertical);
    };

    // Silent, so that the first message heard is that of the step.
    counter->SetValue(8, /*invalidate=*/true, /*notify=*/false);
    counter->SetMaximum(5);
    // Lowering the maximum leaves the value alone; the next step brings it from 8 to 5.
    EXPECT_EQ(counter->GetValue(), 8);
    counter->Increment();
    widget->Resize({100, 16});
    const int32 dirtied = DirtyCount(widget);
    counter->Increment();

    EXPECT_THAT(heard, ElementsAre(std::tuple{8, 5, true}, std::tuple{5, 5, false}));
    EXPECT_THAT(listener.Take(), ElementsAre(kCounterChangedMsg, kCounterChangedMsg));
    EXPECT_EQ(DirtyCount(widget), dirtied + 1);
}

TEST_F(ControlData, ANewUnitIsHeardEverywhereEvenWithoutNotice)
{
    const auto defaultParent = Build({kPanelBoss});
    As<LayoutUtils>(Utilities())->SetDefaultParent(defaultParent);
    Listener everywhere{defaultParent, kMeasurementClassIID};
    Listener here{widget, IIntegerControlData::kIID};
    auto* unit = Put<MeasurementClassControlData>(widget, kMeasurementClassIID);

    unit->SetValue(3);
    EXPECT_THAT(here.Take(), ElementsAre(kIntegerChangedMsg));
    EXPECT_THAT(everywhere.Take(), ElementsAre(kIntegerChangedMsg));

    const int32 dirtied = DirtyCount(widget);
    unit->SetValue(3);
    EXPECT_EQ(DirtyCount(widget), dirtied);
    // The default parent hears this although notify is off, while the widget's own listener stays
    // silent. Setting 3 again was heard by neither and caused no redraw.
    unit->SetValue(4, /*invalidate=*/true, /*notify=*/false);
    EXPECT_THAT(here.Take(), IsEmpty());
    EXPECT_THAT(everywhere.Take(), ElementsAre(kIntegerChangedMsg));
}

TEST_F(ControlData, StoredFormsKeepTheirLayout)
{
    auto* counter = Put<CCounterControlData>(widget);
    counter->SetMinimum(-2);
    counter->SetMaximum(50);
    counter->SetValue(7);
    counter->SetPageSize(9);
    counter->SetIncrement(0);
    // The order is minimum, maximum, value, then two fields that come out as 1 and 10 in spite of
    // the page size of 9 and the increment of 0.
    EXPECT_EQ(Write(widget, counter->kIID), BytesOf(-2, 50, 7, 1, 10));

    auto* association = Put<AssociatedWidgetAttributes>(widget);
    association->SetAssociatedWidgetID(WidgetID{11});
    association->SetAssociatedActionID(ActionID{22});
    EXPECT_EQ(Write(widget, association->kIID), BytesOf(11, 22));

    auto* editing = Put<InLineEditEditingAttributes>(widget);
    editing->SetFitEditBoxtoText(true);
    EXPECT_EQ(Write(widget, editing->kIID), BytesOf(int16{13}, bool16{false}, bool16{true}));
    // The three fields are read as the widget type, the keyboard focus flag and the editable flag.
    ASSERT_TRUE(Read(widget, editing->kIID, BytesOf(int16{-2}, bool16{true}, bool16{false})));
    EXPECT_EQ(editing->GetEditWidgetType(), -2);
    EXPECT_TRUE(editing->GetTakeKeyboardFocus());
    EXPECT_FALSE(editing->IsEditable());
}

} // namespace
