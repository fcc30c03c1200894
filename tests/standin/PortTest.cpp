#include "standin/graphics/Port.h"
#include "tests/support/Colors.h"
#include "tests/support/HostTest.h"

namespace {

class PixelPort : public HostTest {
protected:
    PixelPort() { port->SetRGBColor({1, 0, 0}); }

    InterfacePtr<IGraphicsPort> port{NewPort(40, 40)};
    InterfacePtr<IPortExtension> extension{port};
    // Refers to the port's live image, so it shows each drawing at once. A test that compares with
    // an earlier state has to copy it first.
    const Pixels& pixels = PixelsOf(port);
};

TEST_F(PixelPort, WhatIsDrawnTwiceInXorModeIsGone)
{
    // The fill ends in the middle of a pixel, so the outline crosses red, white and the column
    // between them, and XOR has to restore each.
    port->FillRect({0, 0, 15.5, 40});
    const Pixels before = pixels;
    extension->SetXorMode(true);
    port->SetRGBColor({0.2, 0.4, 0.6});

    for (LXReal width : {IGraphicsPort::kHairline, 2.5}) {
        port->SetLineWidth(width);
        port->StrokeRect({5.3, 5, 30, 30});
        EXPECT_NE(pixels, before);
        port->StrokeRect({5.3, 5, 30, 30});
        EXPECT_EQ(pixels, before);
    }
}

TEST_F(PixelPort, AHairlineIsOnePixelAtEveryScale)
{
    port->Concat(LXMatrix::Scaling(4, 4));
    port->SetLineWidth(IGraphicsPort::kHairline);
    port->RectPath({2, 2, 8, 8});
    // A line of no length still leaves one pixel. Scaled by 4 it falls on (20, 20), between the
    // square's sides at 8 and 32, hence the three columns expected in row 20.
    port->MoveTo({5, 5});
    port->LineTo({5, 5});
    port->Stroke();

    std::vector<int32> redInRow;
    for (int32 x = 0; x < 40; ++x) {
        if (pixels.At(x, 20) == kRed)
            redInRow.push_back(x);
    }
    EXPECT_THAT(redInRow, ElementsAre(8, 20, 32));
}

TEST_F(PixelPort, ASmallSquareStaysHollowBesideASlantedLine)
{
    port->SetLineWidth(IGraphicsPort::kHairline);
    port->RectPath({10, 10, 12, 12});
    // The slanted line belongs to the same path and is drawn by the same stroke, yet it must not
    // blur the square, whose inside is a single pixel wide.
    port->MoveTo({20, 20});
    port->LineTo({30, 35});
    port->Stroke();

    EXPECT_EQ(pixels.At(10, 11), kRed);
    EXPECT_EQ(pixels.At(11, 11), kWhite);
}

TEST_F(PixelPort, ThePathIsPlacedAsItIsBuiltAndSavedWithTheState)
{
    port->RectPath({0, 0, 10, 10});
    // Moving the origin after the path was built must not move the path: it stays at 0 to 10, and
    // (25, 25) remains white to the end.
    port->Translate({20, 20});
    {
        const SavedPortState saved{port};
        // The clip is at 20 to 21 in the image, away from the path, so this fill leaves (5, 5)
        // white. The path must be back when the saved state ends, for the hit tests and the last
        // fill.
        port->ClipToRect({0, 0, 1, 1});
        port->Fill();
    }
    EXPECT_EQ(pixels.At(5, 5), kWhite);
    EXPECT_TRUE(extension->PathAreaHits({4, 4, 6, 6}));
    // The small rectangle lies wholly inside, so it meets the area but no edge. The one from -1 to
    // 1 crosses the left edge.
    EXPECT_FALSE(extension->PathOutlineHits({4, 4, 6, 6}));
    EXPECT_TRUE(extension->PathOutlineHits({-1, 4, 1, 6}));

    port->Fill();
    EXPECT_EQ(pixels.At(5, 5), kRed);
    EXPECT_EQ(pixels.At(25, 25), kWhite);
}

} // namespace
