/*
 * Exercises two pieces of Windows drawing: fonts selected into a device context for the life of a
 * scope object, and a progress object that reports cancellation when input is waiting. The font
 * test nests scopes on one context and reads back what is selected; the other plays input and lets
 * a context on the session accept or refuse each interruption.
 */
#include "core/drawing/NonMarkingRVXGraphicsContext.h"
#include "core/drawing/RedrawInterruption.h"
#include "core/drawing/WFontContext.h"
#include "standin/host/Session.h"
#include "standin/win32/Fonts.h"
#include "standin/win32/ThreadMessages.h"
#include "tests/support/HostTest.h"

namespace {

using WindowsDrawing = HostTest;

TEST_F(WindowsDrawing, AFontStaysSelectedForItsScope)
{
    NonMarkingRVXGraphicsContext context{nullptr};
    DeviceFonts& fonts = The<DeviceFonts>();
    const auto selectedSize = [&] {
        const LOGFONTW* font = fonts.SelectedIn(context.GetDeviceContext());
        // Win32 gives a character height as a negative lfHeight, so the sign is turned to get the
        // size; 0 means that no font is selected.
        return font ? -font->lfHeight : 0;
    };
    {
        WFontContext outer{&context, {.size = 10}};
        outer.SetFont({.size = 11});
        {
            const WFontContext inner{&context, {.size = 20}};
            EXPECT_EQ(selectedSize(), 20);
        }
        fonts.creationFails = true;
        // When a font cannot be created the selected one must stay, so neither 30 nor the
        // temporary's 40 replaces 11.
        outer.SetFont({.size = 30});
        WFontContext{&context, {.size = 40}};
        EXPECT_EQ(selectedSize(), 11);
    }
    EXPECT_EQ(selectedSize(), 0);
}

TEST_F(WindowsDrawing, WaitingInputCancelsIfTheContextAgrees)
{
    struct Judge : CLXUnknown<IInterruptContext> {
        using CLXUnknown::CLXUnknown;

        bool16 ShouldInterrupt(Cause cause) override
        {
            causes.push_back(cause);
            return cause != kControlKey;
        }

        std::vector<int32> causes;
    };
    CInterruptOnlyProgressImpl progress;
    const auto isCancelledBy = [&](const std::function<void()>& actions) {
        // Starts as false, so idle work that did not run would also read as not cancelled; the
        // EXPECT_TRUE cases below rule that out.
        bool cancelled = false;
        const auto work = [&] { cancelled = progress.WasCancelled(false); };
        The<EventLoop>().PostForIdle(work);
        user.AtOnce([&] {
            user.Idle();
            actions();
        });
        return cancelled;
    };
    const auto click = [&] { user.Click(POINT{5, 5}); };
    EXPECT_FALSE(isCancelledBy(click)) << "there is no context";

    Judge* judge = Put<Judge>(Session());
    EXPECT_FALSE(isCancelledBy([&] { user.MoveTo(POINT{9, 9}); }));
    EXPECT_FALSE(isCancelledBy([&] {
        click();
        user.Key(kVirtualCmdKey);
    }));
    EXPECT_TRUE(isCancelledBy([&] { user.Key(kVirtualEscapeKey); }));
    EXPECT_TRUE(isCancelledBy(click));
    The<ThreadMessages>().frameInput = {WM_NCRBUTTONDBLCLK};
    EXPECT_TRUE(CInterruptOnlyProgressImpl{progress}.WasCancelled(false));
    // The mouse move asks nothing. The click with the command key asks once, with 1, and is
    // refused; Escape asks with 2, and the click and the double click on the frame with 3 each.
    EXPECT_THAT(judge->causes, ElementsAre(1, 2, 3, 3));
}

} // namespace
