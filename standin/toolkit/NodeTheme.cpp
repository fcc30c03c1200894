/*
 * Passes fonts to nodes and themes to views, and derives brightness and the thumb colour from
 * whether the interface is bright. A node takes over only the two fonts, as its theme ID is not
 * used, while a view has its theme ID stored with it.
 */
#include "standin/toolkit/NodeTheme.h"

#include "platform/toolkit/IControlView.h"
#include "platform/toolkit/Inkrig.h"
#include "platform/toolkit/Nodes.h"
#include "standin/host/Bosses.h"
#include "standin/host/Holder.h"

const InterfaceFontInfo ks_utils::defaultFontInfo;

void ks_utils::SetThemeForUINode(ksaui::ui::UI_Node* node, KestrinThemeID, const InterfaceFontInfo& font,
                                 const InterfaceFontInfo& hiliteFont)
{
    // A node that is no ThemeOwner, or a null one, is left as it is.
    if (auto* owner = dynamic_cast<ksaui::ui::ThemeOwner*>(node)) {
        owner->GetTheme()->font = font;
        owner->GetTheme()->hiliteFont = hiliteFont;
    }
}

void ks_utils::SetThemeForView(IControlView* view, KestrinThemeID theme)
{
    standin::Put<standin::Holder<standin::IViewTheme>>(view)->Set(theme);
}

float ks_utils::GetBrightness()
{
    return IsUIInterfaceBright() ? 1 : 0;
}

/// The thumb of a slider is white in the bright theme; the dark one leaves it to the interface colours.
std::optional<RealRVXColor> ks_utils::GetKestrinThemeColorAsRealRVX(const ksaui::ui::UI_Node* node,
                                                                    KestrinThemeColor)
{
    // A null node gets no colour in the bright theme either.
    return node && IsUIInterfaceBright() ? std::optional{kWhiteColor} : std::nullopt;
}
