#pragma once

#include "platform/graphics/Text.h"

class IControlView;

namespace ksaui::ui {

class UI_Node;

class Theme {
public:
    /// From 0 for the darkest interface to 1 for the brightest.
    void SetBrightness(float brightness) { fBrightness = brightness; }
    float GetBrightness() const { return fBrightness; }

    InterfaceFontInfo font;
    InterfaceFontInfo hiliteFont;

private:
    float fBrightness = 0;
};

/// A node that has a theme of its own.
class ThemeOwner {
public:
    Theme* GetTheme() { return &fTheme; }

private:
    Theme fTheme;
};

} // namespace ksaui::ui

enum KestrinThemeID : int32 { kDialogTheme = 0, kPaletteTheme = 1 };

enum KestrinThemeColor : int32 { kSliderThumbThemeColor = 0xB9 };

namespace ks_utils {

extern const InterfaceFontInfo defaultFontInfo;

void SetThemeForUINode(ksaui::ui::UI_Node* node, KestrinThemeID theme, const InterfaceFontInfo& font,
                       const InterfaceFontInfo& hiliteFont);
void SetThemeForView(IControlView* view, KestrinThemeID theme);
/// The brightness that the user has chosen for the interface.
float GetBrightness();
/// Nothing when the node's theme has no such colour.
std::optional<RealRVXColor> GetKestrinThemeColorAsRealRVX(const ksaui::ui::UI_Node* node,
                                                          KestrinThemeColor color);

} // namespace ks_utils
