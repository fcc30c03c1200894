#include "platform/toolkit/NodeTheme.h"

#include "platform/toolkit/Inkrig.h"
#include "platform/toolkit/Nodes.h"

const InterfaceFontInfo ks_utils::defaultFontInfo;

void ks_utils::SetThemeForUINode(ksaui::ui::UI_Node* node, KestrinThemeID, const InterfaceFontInfo& font,
                                 const InterfaceFontInfo& hiliteFont)
{
    if (auto* owner = dynamic_cast<ksaui::ui::ThemeOwner*>(node)) {
        owner->GetTheme()->font = font;
        owner->GetTheme()->hiliteFont = hiliteFont;
    }
}

float ks_utils::GetBrightness()
{
    return IsUIInterfaceBright() ? 1 : 0;
}
