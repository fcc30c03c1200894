/*
 * Looks up resources, views and translations in tables filled beforehand, and makes streams and
 * widget trees from what it finds. The platform's functions go through the Resources object in the
 * host state, whose locale is also the one they report.
 */
#include "standin/host/Resources.h"

#include "standin/host/Bosses.h"

using namespace standin;

namespace {

auto* FindIn(const auto& table, const RsrcSpec& resource)
{
    auto found = table.find({resource.locale, resource.plugIn, resource.type, resource.id});
    // An exact match of the locale comes first; the entry that serves every locale is tried only
    // if the request allows it.
    if (found == table.end() && resource.mayFallBack)
        found = table.find({LXLocaleId{}, resource.plugIn, resource.type, resource.id});
    return found == table.end() ? nullptr : &found->second;
}

} // namespace

void Resources::Add(PluginID plugIn, RsrcType type, RsrcID id, Bytes bytes, LXLocaleId forLocale)
{
    fData[{forLocale, plugIn, type, id}] = std::move(bytes);
}

void Resources::AddView(PluginID plugIn, RsrcID id, Widget tree, LXLocaleId forLocale)
{
    // Stored under the view type, so FindView finds a tree only for a request that names this
    // type.
    fViews[{forLocale, plugIn, kViewRsrcType, id}] = std::move(tree);
}

const Bytes* Resources::Find(const RsrcSpec& resource) const
{
    return FindIn(fData, resource);
}

const Widget* Resources::FindView(const RsrcSpec& resource) const
{
    return FindIn(fViews, resource);
}

const WideString* Resources::FindTranslation(const WideString& key) const
{
    const auto found = fTranslations.find(key);
    return found == fTranslations.end() ? nullptr : &found->second;
}

LXLocaleId WLocaleSetting::GetLocale()
{
    return The<Resources>().locale;
}

InterfacePtr<ILXStream> StreamUtil::CreateResourceStreamRead(const RsrcSpec& resource, bool16 mayBeAbsent)
{
    const Bytes* bytes = The<Resources>().Find(resource);
    Require(bytes || mayBeAbsent, "the resource exists");
    // The stream reads its own copy of the bytes, so each call starts again at the first one.
    return bytes ? InterfacePtr<ILXStream>{Make<MemoryStream>(*bytes)} : nullptr;
}

InterfacePtr<ILXUnknown> CreateObjectNoInit(IDataBase* dataBase, const RsrcSpec& resource, LXIID iid,
                                            IObjectModel*)
{
    const Widget* tree = The<Resources>().FindView(resource);
    return tree ? InterfacePtr<ILXUnknown>{BuildWithoutPostCreate(*tree, dataBase), iid} : nullptr;
}
