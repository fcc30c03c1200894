/*
 * Drags the thumb of the opacity slider in an Info panel and checks the value, the change message,
 * the panel's flag and the drawn pixels. The flag starts true, is false while a drag runs and must
 * be true again however the drag ends: by release, by Escape or by a refused start. The slider
 * stands at 30 before a test touches it.
 */
#include "standin/toolkit/controls/Slider.h"
#include "platform/toolkit/PanelControlData.h"
#include "sample/tools/Tools.h"
#include "standin/graphics/Theme.h"
#include "standin/host/Holder.h"
#include "standin/toolkit/Window.h"
#include "tests/support/HostTest.h"
#include "tools/slider/CSliderTracker.h"

namespace {

struct RefusingTracker : CSliderTracker {
    using CSliderTracker::CSliderTracker;

    bool16 DoBeginTracking(IEvent*) override { return false; }
};

class Slider : public HostTest {
protected:
    /// Where the thumb's lower edge is drawn.
    std::vector<int32> ThumbColumns()
    {
        // The slider is redrawn before its pixels are read, since the tests change its data
        // directly.
        slider->Invalidate();
        user.Idle();
        std::vector<int32> columns;
        for (int32 x = 0; x < 108; ++x) {
            if (PixelAt(slider, LXPoint(x, 7)) == ToRGB(ColorOf(kSliderBorderColor)))
                columns.push_back(x);
        }
        // Gives the first and last column of the edge, or nothing when no thumb is drawn; front()
        // and back() must not be called on an empty vector.
        return columns.empty() ? columns : std::vector{columns.front(), columns.back()};
    }

    IControlView* panel = ShowInWindow(InfoPanel());
    IControlView* slider = FindDescendant(panel, kOpacitySliderID);
    SliderData* data = As<SliderData>(slider);
    IBoolData* appliesAtOnce = Put<Holder<IBoolData>>(panel, IBoolData::kIID, true);
};

TEST_F(Slider, FollowsThePointerAndEscapePutsTheValueBack)
{
    user.Press(slider);
    EXPECT_EQ(data->value, 50);
    // A place far beyond the right end is held to the maximum of 100.
    user.MoveTo({slider, {300, 5}});
    EXPECT_EQ(data->value, 100);

    user.Key(kVirtualEscapeKey);
    user.Release();
    EXPECT_EQ(data->value, 30);
    EXPECT_TRUE(appliesAtOnce->Get());
}

TEST_F(Slider, KeepsItsValueFarFromTheBarAndWritesOnlyChanges)
{
    Listener listener{slider, ISliderControlData::kIID};
    user.Press({slider, {24, 5}});
    EXPECT_FALSE(appliesAtOnce->Get());
    user.MoveTo({slider, {24, 30}});
    // This far below the bar the column no longer counts, so the value stays at the 20 set by the
    // press.
    user.MoveTo({slider, {90, 60}});
    user.Release();

    EXPECT_EQ(data->value, 20);
    // One message for the whole drag: steps that leave the value at 20 do not write it again.
    EXPECT_THAT(listener.Take(), ElementsAre(kSliderChangedMsg));
    EXPECT_TRUE(appliesAtOnce->Get());
}

TEST_F(Slider, ARefusedDragLeavesTheValueAndNoTracker)
{
    DefineBoss(kSliderTrackerBoss).With<RefusingTracker>();
    user.Drag(slider, {slider, {100, 5}});
    EXPECT_EQ(data->value, 30);
    EXPECT_TRUE(appliesAtOnce->Get());
}

TEST_F(Slider, TheThumbStandsAtTheValueUnlessThereIsNone)
{
    data->value = 100;
    EXPECT_THAT(ThumbColumns(), ElementsAre(99, 107));
    // With the minimum equal to the value, the thumb goes from columns 99 to 107 back to the
    // start, 0 to 8.
    data->minimum = 100;
    EXPECT_THAT(ThumbColumns(), ElementsAre(0, 8));

    slider->Disable();
    EXPECT_THAT(ThumbColumns(), IsEmpty());
    slider->Enable();
    Put<Holder<ISliderViewState>>(slider);
    EXPECT_THAT(ThumbColumns(), IsEmpty());
}

} // namespace
