/*
 * Makes the tree nodes that stand for items of the load styles list, and picks the picture of each
 * row. A node copies the item's data when it is created, so it does not depend on the item's
 * lifetime. The picture is found by the item's table in kIcons, after which the edition and the
 * language choose between the two forms.
 */
#include "dialogs/loadstyles/LoadStyleListNodeID.h"

#include "platform/host/styles/StyleTables.h"

#include <new>

namespace {

constexpr PluginID kTableStylesPlugIn{0x20400};
constexpr PluginID kObjectStylesPlugIn{0x1BA01};

constexpr RsrcID kFirstStyleIcon = 0x2154;
constexpr RsrcID kFirstStyleAlternativeIcon = 0x2159;
constexpr RsrcID kSecondStyleIcon = 0x2155;
constexpr RsrcID kSecondStyleAlternativeIcon = 0x215A;
constexpr RsrcID kThirdStyleIcon = 0x20438;
constexpr RsrcID kFourthStyleIcon = 0x20439;
constexpr RsrcID kFrameGridStyleIcon = 0x8C;

struct Icon {
    LXIID protocol{};
    RsrcID usual = 0;
    RsrcID alternative = 0;
    PluginID plugIn = kTextStylesPlugIn;
};

// The last three rows name one icon twice, so the choice of form changes nothing for them.
constexpr Icon kIcons[] = {
    {kFirstStyleTableIID, kFirstStyleIcon, kFirstStyleAlternativeIcon, kTextStylesPlugIn},
    {kSecondStyleTableIID, kSecondStyleIcon, kSecondStyleAlternativeIcon, kTextStylesPlugIn},
    {kThirdStyleTableIID, kThirdStyleIcon, kThirdStyleIcon, kTableStylesPlugIn},
    {kFourthStyleTableIID, kFourthStyleIcon, kFourthStyleIcon, kTableStylesPlugIn},
    {kFrameGridStyleTableIID, kFrameGridStyleIcon, kFrameGridStyleIcon, kObjectStylesPlugIn},
};

Icon IconOf(LXIID protocol)
{
    const auto found = std::ranges::find(kIcons, protocol, &Icon::protocol);
    // An unlisted table, as in a node without an item, gives icon 0 and the default plug-in.
    return found == std::end(kIcons) ? Icon{} : *found;
}

bool ShowsAlternativeIcons()
{
    // An edition is the low byte of a feature set.
    constexpr uint8 kEditions[] = {0x01, 0xFE};
    constexpr uint16 kLanguagesOfUsualIcons[] = {33, 34, 35};

    const LXLocaleId locale = WLocaleSetting::GetLocale();
    // Both conditions must hold. A feature set of 0x0401 is cut to 0x01 and matches, yet with
    // language 33 the usual icons stay.
    return std::ranges::count(kEditions, static_cast<uint8>(locale.GetFeatureSet())) > 0 &&
           std::ranges::count(kLanguagesOfUsualIcons, locale.GetUserInterfaceId()) == 0;
}

} // namespace

NodeID_rv LoadStyleListNodeID::Create(const LoadStyleElement* item)
{
    return NodeID_rv{new (std::nothrow) LoadStyleListNodeID{item}};
}

LoadStyleListNodeID::LoadStyleListNodeID(const LoadStyleElement* item)
{
    if (!item)
        return;
    fKey = item->GetStyleKey();
    fName = item->GetStyleName();
    fProtocol = item->GetStyleProtocol();
    fIsClashing = item->IsClashing();
    fStyle = item->GetStyleUID();
}

int32 LoadStyleListNodeID::Compare(const NodeIDClass* other) const
{
    // The cast is unchecked, so both nodes must be of this type. The unsigned difference wraps and
    // turns negative in the cast: keys 2 and 5 give -3.
    return static_cast<int32>(fKey - static_cast<const LoadStyleListNodeID*>(other)->fKey);
}

NodeIDClass* LoadStyleListNodeID::Clone() const
{
    return new (std::nothrow) LoadStyleListNodeID{*this};
}

RsrcID LoadStyleListNodeID::GetIcon() const
{
    const Icon icon = IconOf(fProtocol);
    return ShowsAlternativeIcons() ? icon.alternative : icon.usual;
}

PluginID LoadStyleListNodeID::GetIconPlugIn() const
{
    return IconOf(fProtocol).plugIn;
}

const LoadStyleListNodeID* AsLoadStyleListNodeID(const NodeID& node)
{
    return node.As<LoadStyleListNodeID>();
}
