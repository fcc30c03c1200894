#include "platform/host/Edition.h"
#include "platform/host/ServiceRegistry.h"
#include "platform/host/Session.h"
#include "platform/host/xml/XMLGenerator.h"
#include "windows/palettes/PaletteRefUtils.h"

namespace {

InterfacePtr<IPaletteFactory> QueryFirstFactory(bool16 (IPaletteFactory::*can)(PaletteRefType) const,
                                                PaletteRefType type)
{
    const auto registry = QuerySessionService<IServiceRegistry>();
    const int32 count = registry ? registry->GetProviderCount(kPaletteFactoryService) : 0;
    for (int32 index = 0; index < count; ++index) {
        const InterfacePtr<IPaletteFactory> factory{registry->QueryProvider(kPaletteFactoryService, index)};
        if (factory && (factory.Get()->*can)(type))
            return factory;
    }
    return nullptr;
}

PaletteRef Create(PaletteRefType type, const PaletteRef& parent = {},
                  const PaletteCreationRecord* record = nullptr)
{
    const auto factory = PaletteRefUtils::QueryPaletteFactory(type);
    return factory ? factory->CreatePalette(type, parent, record) : PaletteRef{};
}

/// Docks come from the factory of the tab panes that they hold.
PaletteRef NewFloatingDock()
{
    const PaletteCreationRecord record{kDockPaletteType, PaletteRefUtils::kFloatingDock};
    const auto factory = PaletteRefUtils::QueryPaletteFactory(kTabPanePaletteType);
    return factory ? factory->CreatePalette(kDockPaletteType, {}, &record) : PaletteRef{};
}

} // namespace

InterfacePtr<IPaletteFactory> PaletteRefUtils::QueryPaletteFactory(PaletteRefType type)
{
    return QueryFirstFactory(&IPaletteFactory::CanCreate, type);
}

InterfacePtr<IXMLGenerator> PaletteRefUtils::QueryXMLGenerator(PaletteRefType type)
{
    return InterfacePtr<IXMLGenerator>{QueryFirstFactory(&IPaletteFactory::CanWriteXML, type)};
}

PaletteRef PaletteRefUtils::NewTabGroupPalette(const PaletteRef& parent)
{
    return Create(kTabGroupPaletteType, parent);
}

PaletteRef PaletteRefUtils::NewToolbarPalette()
{
    return Create(kToolbarPaletteType);
}

PaletteRef PaletteRefUtils::NewControlbarPalette()
{
    return Create(kControlBarPaletteType);
}

PaletteRef PaletteRefUtils::NewFloatingTabGroupContainerPalette()
{
    return Create(kFloatingTabGroupContainerPaletteType);
}

PaletteRef PaletteRefUtils::NewTabPaneInDock(const PaletteRef& dock, TabPaneMode mode, const PaletteRef&)
{
    const PaletteCreationRecord record{kTabPanePaletteType, mode};
    return Create(kTabPanePaletteType, dock, &record);
}

PaletteRef PaletteRefUtils::NewControlBarPaneInDock(const PaletteRef& dock, const PaletteRef&)
{
    if (!IsCompanionEdition())
        return {};

    const PaletteCreationRecord record{kControlBarPanePaletteType};
    return Create(kControlBarPanePaletteType, dock, &record);
}

void PaletteRefUtils::FloatPalette(const PaletteRef& bar)
{
    if (IsControlBar(bar)) {
        ReparentPalette(bar, GetRootPaletteNode(), {});
    } else if (IsToolbar(bar)) {
        if (const PaletteRef dock = NewFloatingDock(); dock.IsValid())
            ReparentPalette(bar, dock, {});
    }
}
