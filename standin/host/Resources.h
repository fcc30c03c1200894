#pragma once

#include "platform/host/Resources.h"
#include "standin/host/Host.h"
#include "standin/host/MemoryStream.h"
#include "standin/toolkit/Widgets.h"

#include <map>

namespace standin {

/// The feature set of the main family's standard edition, which runs unless a test chooses another.
inline constexpr uint16 kStandardFeatureSet = 0x0100;

/// The resources and translations of all plug-ins, and the locale in which they are sought.
class Resources : public HostState {
public:
    /// Without a locale, a resource serves every locale.
    void Add(PluginID plugIn, RsrcType type, RsrcID id, Bytes bytes, LXLocaleId forLocale = {});
    void AddView(PluginID plugIn, RsrcID id, Widget tree, LXLocaleId forLocale = {});
    void AddTranslation(const WideString& key, const WideString& text) { fTranslations[key] = text; }

    // Each answers null when there is none.
    const Bytes* Find(const RsrcSpec& resource) const;
    const Widget* FindView(const RsrcSpec& resource) const;
    const WideString* FindTranslation(const WideString& key) const;

    void LetGo() override { fViews.clear(); }

    LXLocaleId locale{kStandardFeatureSet, LXLocaleId::kEnglish};

private:
    using Key = std::tuple<LXLocaleId, PluginID, RsrcType, RsrcID>;

    std::map<Key, Bytes> fData;
    std::map<Key, Widget> fViews;
    std::map<WideString, WideString> fTranslations;
};

} // namespace standin
