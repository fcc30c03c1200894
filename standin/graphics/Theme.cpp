/*
 * Answers which colours and fonts the user interface has. The two interface classes hold no data:
 * colours come from the fixed table in ColorOf, fonts from the Theme of the running host, so a
 * change to the Theme's fonts shows at the next GetFont.
 */
#include "standin/graphics/Theme.h"

#include "platform/toolkit/Inkrig.h"
#include "standin/graphics/Pixels.h"
#include "standin/host/Bosses.h"
#include "standin/host/Session.h"

namespace standin {

namespace {

class InterfaceColors : public CLXUnknown<IInterfaceColors> {
public:
    using CLXUnknown::CLXUnknown;

    RealRVXColor GetColor(InterfaceColor color) const override { return ColorOf(color); }
};

class FontTable : public CLXUnknown<IFontTable> {
public:
    using CLXUnknown::CLXUnknown;

    const InterfaceFontInfo& GetFont(InterfaceFontID id) const override { return The<Theme>().FontOf(id); }
};

} // namespace

const InterfaceFontInfo& Theme::FontOf(InterfaceFontID id) const
{
    // An ID without a font of its own gets the window font. That entry has to stay in the map,
    // since at() throws without it.
    return fonts.at(fonts.contains(id) ? id : kWindowFontID);
}

RealRVXColor ColorOf(InterfaceColor color)
{
    switch (color) {
    case kFieldFillColor: return kWhiteColor;
    case kPanelFillColor: return FromRGB(0xEEEFF1);
    case kRowFrameColor: return FromRGB(0x44484F);
    case kDisabledControlColor: return FromRGB(0xBFC3C9);
    case kButtonFillColor: return FromRGB(0xFAFAFB);
    case kFocusRingColor: return FromRGB(0x1F6FE0);
    case kPanelBorderColor: return FromRGB(0x989DA6);
    case kBrightInsertionLineColor: return FromRGB(0x101418);
    case kTextColor: return FromRGB(0x1C1F24);
    case kHiliteFillColor: return FromRGB(0xB9D5FB);
    case kHiliteTextColor: return FromRGB(0x0A2A5C);
    case kDarkInsertionLineColor: return FromRGB(0xF4F4F4);
    case kSplitterFillColor: return FromRGB(0xD3D6DB);
    case kToolboxMarkerColor: return FromRGB(0x33363C);
    case kDisabledTextColor: return FromRGB(0x8E939B);
    case kSliderBorderColor: return FromRGB(0x30343B);
    case kControlColor: return FromRGB(0x555A63);
    }
    // Reached by a colour that has no case above.
    return kBlackColor;
}

void InstallTheme()
{
    // Both tables go on the session's boss class, so they are found by asking the session for
    // their interfaces.
    DefineBoss(kSessionBoss).With<InterfaceColors>().With<FontTable>();
}

} // namespace standin

bool ks_utils::IsUIInterfaceBright()
{
    return standin::The<standin::Theme>().isBright;
}
