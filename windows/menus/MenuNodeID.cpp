#include "windows/menus/MenuNodeID.h"

#include "platform/host/LanguageTextUtils.h"
#include "platform/host/Stream.h"

const char* const kUICustomizationPopupPrefixString = ".UICust_Popups:";
const char* const kSuppressedUIPanelPopupPrefixString = "Popups:.";

namespace {

constexpr char32_t kPathSeparator = ':';
constexpr char32_t kLiteralNameMark = '.';
constexpr char32_t kAcceleratorMark = '&';

/// The first and the last action of each run that cannot be hidden.
constexpr std::pair<ActionID, ActionID> kEssentialActions[] = {
    {ActionID{267}, ActionID{267}},
    {ActionID{386}, ActionID{416}},
    {ActionID{91230}, ActionID{91230}},
};

LXString LastNameOf(const LXString& path)
{
    LXString name{path.Substring(path.LastIndexOfWChar(kPathSeparator) + 1).Units()};
    if (name.GetWChar(0) == kLiteralNameMark)
        name.Remove(0, 1);
    else
        name.Translate();
    return name;
}

} // namespace

NodeID_rv MenuNodeID::Create(const LXString& path, ActionID action)
{
    return NodeID_rv{new MenuNodeID{path, action}};
}

NodeID_rv MenuNodeID::Create()
{
    return Create(LXString{}, ActionID{0});
}

int32 MenuNodeID::Compare(const NodeIDClass* other) const
{
    const auto& node = static_cast<const MenuNodeID&>(*other);
    const int32 byAction = OrderOf(fAction, node.fAction);
    return byAction != 0 ? byAction : fPath.Compare(/*caseSensitive=*/true, node.fPath);
}

NodeIDClass* MenuNodeID::Clone() const
{
    auto* clone = new MenuNodeID{fPath, fAction};
    clone->fAcceleratorLock = fAcceleratorLock;
    return clone;
}

void MenuNodeID::Read(ILXStream* stream)
{
    fPath.ReadWrite(stream);
    stream->XferID(fAction);
}

void MenuNodeID::Write(ILXStream* stream) const
{
    WriteThroughCopy(*this, stream);
}

LXString MenuNodeID::GetRealMenuPath() const
{
    const WideString prefix{kUICustomizationPopupPrefixString};
    LXString path = fPath;
    if (path.Units().starts_with(prefix.Units()))
        path.Remove(0, prefix.CharCount());
    return path;
}

LXString MenuNodeID::GetMenuName() const
{
    return AdjustedForUserLanguage(LastNameOf(fPath));
}

LXString MenuNodeID::GetMenuAcceleratorFromPath(const LXString& path) const
{
    const LXString name = LastNameOf(path);
    LXString accelerator;
    for (int32 i = 1; i < name.CharCount(); ++i) {
        if (name.GetWChar(i - 1) == kAcceleratorMark && name.GetWChar(i) != kAcceleratorMark)
            accelerator.Append(name.GetWChar(i));
    }
    return accelerator;
}

bool16 MenuNodeID::CanSuppress() const
{
    return fPath.IndexOfWChar(kPathSeparator) != fPath.LastIndexOfWChar(kPathSeparator);
}

bool16 MenuNodeID::CanHide() const
{
    return std::ranges::none_of(
        kEssentialActions, [this](const auto& run) { return run.first <= fAction && fAction <= run.second; });
}
