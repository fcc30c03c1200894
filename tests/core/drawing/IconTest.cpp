/*
 * Draws icons into small ports and judges them by the pixels: which picture is chosen for a scale
 * or theme, where it lands and in what colour. AddPicture registers a PNG made by drawing, the
 * icon under test draws on a white Sheet, and the Sheet answers in units whatever its scale. Two
 * tests add a picture after an icon has already been used, to see that the icon looks again.
 */
#include "core/drawing/ColorizedIcon.h"
#include "standin/graphics/Images.h"
#include "standin/graphics/Port.h"
#include "standin/graphics/Theme.h"
#include "standin/host/Resources.h"
#include "tests/support/Colors.h"
#include "tests/support/HostTest.h"

namespace {

constexpr LXRsrcID kIcon{100, kSamplePlugIn};
const R8Vector<LXReal> kRedInk{1, 0, 0};

/// A white square with a block in it, both in pixels.
void AddPicture(RsrcID id, int32 side, const LXRect& block, RealRVXColor color = kBlackColor,
                RsrcType type = kPNGRsrcType)
{
    const InterfacePtr<IGraphicsPort> port{NewPort(side, side)};
    port->SetRGBColor(color);
    port->FillRect(block);
    AddPNG(kSamplePlugIn, id, PixelsOf(port), type);
}

/// A white port, and what has been drawn on it.
struct Sheet {
    explicit Sheet(LXReal scale = 1) : scale(scale), port(NewPort(64, 64, scale)) {}

    RGB At(LXReal x, LXReal y) const { return PixelsOf(port).At(Saturate(x * scale), Saturate(y * scale)); }

    /// Around all that is not white, in units.
    LXRect Inked() const
    {
        // Joins the pixels that are not white and scales the result back, so pixels 0 to 32 at
        // scale 2 give 0 to 16. With no ink the rectangle is empty.
        const Pixels& pixels = PixelsOf(port);
        std::optional<LXRect> inked;
        for (int32 y = 0; y < pixels.Height(); ++y) {
            for (int32 x = 0; x < pixels.Width(); ++x) {
                if (const LXRect pixel(x, y, x + 1, y + 1); pixels.At(x, y) != kWhite)
                    inked = Union(inked.value_or(pixel), pixel);
            }
        }
        return LXMatrix::Scaling(1 / scale, 1 / scale).Transform(inked.value_or(kEmptyRect));
    }

    LXReal scale;
    InterfacePtr<IGraphicsPort> port;
};

using Icons = HostTest;

TEST_F(Icons, APictureHasTheSameSizeAtEveryScale)
{
    AddPicture(kIcon.id, 16, {0, 0, 16, 16});
    // The number added to the ID marks a picture with more pixels for the same 16 units: 12000 has
    // 24 and serves scale 1.5, and 6000 below has 32 and serves scale 2.
    AddPicture(kIcon.id + 12000, 24, {0, 0, 24, 24}, {0, 0, 1});
    const auto icon = PNGIcon::CreateIcon(kIcon, /*themed=*/false);
    const auto colorAt = [&](LXReal scale) {
        const Sheet sheet{scale};
        EXPECT_EQ(icon->DrawIcon(sheet.port), kSuccess);
        EXPECT_EQ(sheet.Inked(), LXRect(0, 0, 16, 16)) << scale;
        EXPECT_EQ(LXRect{icon->GetBounds()}, LXRect(0, 0, 16, 16)) << scale;
        return sheet.At(8, 8);
    };
    // Scale 2 falls back on the plain picture as long as its own has not been added.
    EXPECT_THAT((std::array{colorAt(2), colorAt(1.5), colorAt(1.25), colorAt(1)}),
                ElementsAre(kBlack, kBlue, kBlack, kBlack));

    AddPicture(kIcon.id + 6000, 32, {0, 0, 32, 32}, {1, 0, 0});
    EXPECT_EQ(colorAt(2), kRed);
}

TEST_F(Icons, AThemedPictureIsCentredAndFollowsTheBrightness)
{
    AddPicture(kIcon.id, 16, {0, 0, 16, 16});
    AddPicture(kIcon.id, 16, {0, 0, 16, 16}, {1, 0, 0}, kDarkPNGRsrcType);
    const auto icon = PNGIcon::CreateIcon(kIcon, /*themed=*/true);
    const auto drawn = [&](bool disabled) {
        const Sheet sheet;
        sheet.port->Translate({20, 20});
        icon->Draw(Peek<IViewPort>(sheet.port), {0, 0, 25, 25}, disabled);
        // Half of 25 - 16 is 4.5, which goes down to 4. The Translate above does not shift the
        // picture.
        EXPECT_EQ(sheet.Inked(), LXRect(4, 4, 20, 20));
        return sheet.At(8, 8);
    };
    EXPECT_EQ(drawn(/*disabled=*/false), 0u);
    EXPECT_GT(drawn(/*disabled=*/true), 0x808080u);
    // The same icon must now turn to the dark picture, which has the same ID but another resource
    // type.
    The<Theme>().isBright = false;
    EXPECT_EQ(drawn(/*disabled=*/false), kRed);
}

TEST_F(Icons, APictureIsStoredByName)
{
    AddPicture(kIcon.id, 16, kEmptyRect);
    The<Theme>().isBright = false;
    MemoryStream written;
    PNGIcon::CreateIcon(kIcon, /*themed=*/true)->ReadWrite(&written, kInvalidImpl);
    EXPECT_EQ(written.GetBytes(), BytesOf(kSamplePlugIn.Get(), kIcon.id, bool16{1}));

    PNGIcon icon;
    MemoryStream stored{written.GetBytes()};
    icon.ReadWrite(&stored, kInvalidImpl);
    EXPECT_TRUE(icon.IsLoaded()) << "the bright picture serves when there is no dark one";
}

TEST_F(Icons, TheVisiblePartIsDrawnInTheColourAndScaleOfEachCall)
{
    AddPicture(kIcon.id, 16, {3, 2, 10, 13});
    ColorizedIcon icon{kIcon};
    // The right and bottom edges name the last filled pixel: the block ends at 10 and 13, the
    // bounds at 9 and 12.
    EXPECT_EQ(icon.GetNonTransparentBounds(kRedInk), LXRect(3, 2, 9, 12));

    for (const LXReal scale : {1, 2, 3}) {
        const Sheet sheet{scale};
        // The visible part, 7 by 11, starts at the given point; the empty margin of the picture is
        // left out.
        EXPECT_EQ(icon.Draw(sheet.port, {40, 30}, kRedInk), kSuccess);
        EXPECT_EQ(sheet.At(40, 30), kRed) << scale;
        EXPECT_EQ(sheet.Inked(), LXRect(40, 30, 47, 41)) << scale;

        icon.Draw(sheet.port, {40, 30}, {0, 0.5, 1});
        EXPECT_EQ(sheet.At(40, 30), 0x007FFFu) << scale;
    }
}

TEST_F(Icons, GreyFadesOutOrWithTheOriginalAlphaStaysLight)
{
    // Without the original alpha, grey 128 lets through 255 - 128 = 127 of the red, or 0x7F, and
    // white vanishes. With it the picture stays opaque and grey moves the ink towards white, as in
    // 0xFE7F7F.
    const struct {
        int32 grey;
        bool keepsAlpha;
        RGB onBlack;
    } cases[] = {{128, false, 0x7F0000},
                 {255, false, 0},
                 {0, true, 0xFE0000},
                 {128, true, 0xFE7F7F},
                 {255, true, 0xFEFEFE}};
    for (const auto& [grey, keepsAlpha, onBlack] : cases) {
        AddPicture(kIcon.id, 4, {0, 0, 4, 4}, {grey / 255.0, grey / 255.0, grey / 255.0});
        const Sheet sheet;
        sheet.port->FillRect({0, 0, 4, 4});
        ColorizedIcon icon{kIcon};
        icon.UseOriginalAlpha(keepsAlpha);
        icon.Draw(sheet.port, kZeroPoint, kRedInk);
        EXPECT_EQ(sheet.At(1, 1), onBlack) << grey << " " << keepsAlpha;
    }
}

TEST_F(Icons, WhatCannotBeRenderedFailsAndIsTriedAgain)
{
    The<Resources>().Add(kSamplePlugIn, kPNGRsrcType, kIcon.id, {1, 2, 3});
    const Sheet sheet;
    ColorizedIcon icon{kIcon};
    EXPECT_EQ(PNGIcon::CreateIcon(kIcon, /*themed=*/false)->DrawIcon(sheet.port), kFailure);
    EXPECT_EQ(icon.Draw(sheet.port, kZeroPoint, kRedInk), kFailure);
    EXPECT_EQ(icon.GetNonTransparentBounds(kRedInk), kEmptyRect);

    AddPicture(kIcon.id, 16, {5, 7, 6, 8});
    // The failure was not kept: the same icon now finds the new picture. A single pixel gives
    // equal edges, since they are inclusive.
    EXPECT_EQ(icon.GetNonTransparentBounds(kRedInk), LXRect(5, 7, 5, 7));
    // Ink with two components instead of three is refused.
    EXPECT_EQ(icon.Draw(sheet.port, kZeroPoint, {1, 0}), kFailure);
    for (const LXReal hugeScale : {2000, 5000}) {
        Peek<IPortExtension>(sheet.port)->SetResolutionScale(hugeScale);
        EXPECT_EQ(icon.Draw(sheet.port, kZeroPoint, kRedInk), kFailure);
    }
    // None of the failed calls may leave a mark on the sheet.
    EXPECT_EQ(sheet.Inked(), kEmptyRect);
}

} // namespace
