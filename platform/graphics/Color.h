#pragma once

#include "platform/host/Geometry.h"
#include "platform/host/Unknown.h"

#include <cstddef>

/// Red, green and blue, each from 0 to 1.
struct RealRVXColor {
    LXReal red = 0;
    LXReal green = 0;
    LXReal blue = 0;

    bool operator==(const RealRVXColor&) const = default;
};

inline constexpr RealRVXColor kBlackColor{0, 0, 0};
inline constexpr RealRVXColor kWhiteColor{1, 1, 1};
/// How many reals a colour given as a list of its components has at least: red, green and blue.
inline constexpr std::size_t kRGBComponentCount = 3;

/// The colours of the user interface, by what they are for.
enum InterfaceColor : int32 {
    kFieldFillColor = 1,
    kPanelFillColor = 2,
    kRowFrameColor = 3,
    kDisabledControlColor = 4,
    kButtonFillColor = 5,
    kFocusRingColor = 6,
    kPanelBorderColor = 10,
    kBrightInsertionLineColor = 12,
    kDisabledTextColor = 15,
    kHiliteFillColor = 16,
    kHiliteTextColor = 17,
    kDarkInsertionLineColor = 31,
    kSplitterFillColor = 34,
    kToolboxMarkerColor = 52,
    kTextColor = 55,
    kSliderBorderColor = 57,
    kControlColor = 59,
};

/// The session's table of interface colours.
class IInterfaceColors : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x2203};

    virtual RealRVXColor GetColor(InterfaceColor color) const = 0;
};
