/*
 * Writes tab groups and their panels as nested elements, which BasePaletteSAXHandler and its
 * subclasses read back. GenerateTabGroup opens the group and passes each tab's panel to
 * GeneratePanel, which leaves the work to the panel's own IXMLGenerator or calls the begin,
 * contents and end methods here. BasePanelXMLGenerator leads back to those same methods, so both
 * routes give the same layout unless something is overridden. Each begin pushes an element that
 * its end pops, so the calls must stay paired and in order.
 */
#include "windows/workspace/CPanelBasedXMLGenerator.h"

#include "platform/host/Session.h"
#include "platform/host/palettes/PanelDetail.h"
#include "platform/host/palettes/PanelManager.h"
#include "platform/host/palettes/WorkspacePanels.h"
#include "platform/toolkit/IControlView.h"
#include "platform/toolkit/TextControlData.h"
#include "windows/palettes/PaletteLibrary.h"
#include "windows/palettes/PaletteRefUtils.h"
#include "windows/workspace/PaletteWorkspaceDefs.h"

using namespace PaletteWorkspaceDefs;

namespace {

constexpr bool16 kOnNewLine = true;

void OpenElement(IXMLOutStream* stream, const WideString& name, const IXMLOutStream::AttributeList& attributes)
{
    if (attributes.empty())
        stream->PushElement(name, kOnNewLine);
    else
        stream->PushElement(name, attributes, kOnNewLine);
}

// Callers must expect null: it stands for a missing panel manager and for an invalid palette,
// among others.
IControlView* PanelShownIn(const PaletteRef& palette)
{
    const auto panels = QueryApplicationService<IPanelManager>();
    return panels && palette.IsValid() ? panels->GetPanelShownIn(palette) : nullptr;
}

WidgetID IDOf(const IControlView* view)
{
    return view ? view->GetWidgetID() : kInvalidWidgetID;
}

} // namespace

void CPanelBasedXMLGenerator::GeneratePanelBeginTag(IXMLOutStream* stream, IControlView* panel)
{
    AttributeList attributes;
    // The element takes its whole attribute list when it is opened, so everything is collected
    // first. The call is virtual, and this is where a subclass's attributes come in.
    PushPanelAttributes(attributes, panel);
    OpenElement(stream, kZEPPaletteLeafXMLTag, attributes);
}

void CPanelBasedXMLGenerator::GeneratePanelContents(IXMLOutStream* stream, IControlView* panel)
{
    // A panel without a kit writes no "ControlSet" elements, and the reader then falls back on its
    // detail level.
    if (InterfacePtr<IKit> kit{panel})
        GenerateControlSet(stream, kit);
}

void CPanelBasedXMLGenerator::GeneratePanelEndTag(IXMLOutStream* stream, IControlView*)
{
    // This closes whichever element is innermost, so the contents must have popped all that they
    // pushed.
    stream->PopElement(kOnNewLine);
}

void CPanelBasedXMLGenerator::PushPanelAttributes(AttributeList& attributes, IControlView* panel)
{
    const auto panels = QueryApplicationService<IPanelManager>();
    const PaletteRef container = panels ? panels->GetPaletteRefOfPanel(panel) : PaletteRef{};
    // The panel manager is used without a further test where this is true, which relies on an
    // empty PaletteRef not being a tab panel container.
    const bool isInPalette = PaletteRefUtils::IsTabPanelContainer(container);

    PushIdentity(attributes, panel);
    if (isInPalette) {
        const bool16 resizable = panels->IsPanelResizable(panel->GetWidgetID());
        PushBool(attributes, kMinimizedXMLAttributeName, PaletteRefUtils::IsPaletteMinimized(container));
        PushBool(attributes, kResizeableXMLAttributeName, resizable);
        if (!resizable) {
            PushInt(attributes, kWidthXMLAttributeName, Saturate(panel->GetFrame().Width()));
            PushInt(attributes, kHeightXMLAttributeName, Saturate(panel->GetFrame().Height()));
        }
    }
    PushDetailLevel(attributes, kDetailLevelXMLAttributeName, panel, IPanelDetailController::kIID);
    // The reader applies this level only to panels in a tab group, so it is written only for those
    // in a palette.
    if (isInPalette)
        PushDetailLevel(attributes, kListBoxDetailLevelXMLAttributeName, panel, kListBoxDetailControllerIID);
    PushBool(attributes, kIsClosedXMLAttributeName, PaletteRefUtils::GetIsClosed(container));
}

void CPanelBasedXMLGenerator::GenerateControlSet(IXMLOutStream* stream, IKit* kit)
{
    const InterfacePtr<IControlSets> sets{kit->GetControlSetHolder()};
    if (!sets)
        return;

    const IControlSets::Indexes visible = sets->GetVisibleIndexes();
    // The walk needs the visible indexes in ascending order. With {0, 2} and three sets it gives
    // true, false, true; with {2, 0} it would match 2 and never reach 0. The reader's lists
    // ascend, as it adds them in element order.
    auto nextVisible = visible.begin();
    const int32 count = sets->GetControlSetCount();
    for (int32 index = 0; index < count; ++index) {
        const bool isVisible = nextVisible != visible.end() && *nextVisible == index;
        if (isVisible)
            ++nextVisible;

        AttributeList attributes;
        PushWidgetID(attributes, kIDXMLAttributeName, IDOf(sets->GetNthControlSet(index)));
        PushBool(attributes, kVisibleXMLAttributeName, isVisible);
        // Hidden sets are written too, and so is one that can't be fetched, with kInvalidWidgetID.
        // The reader counts elements to number the sets, so leaving one out would shift all that
        // follow.
        OpenElement(stream, kControlSetXMLTag, attributes);
        stream->PopElement(kOnNewLine);
    }
}

void CPanelBasedXMLGenerator::PushBool(AttributeList& attributes, const WideString& name, bool16 value)
{
    attributes.push_back({name, value ? "true" : "false"});
}

void CPanelBasedXMLGenerator::PushInt(AttributeList& attributes, const WideString& name, int32 value)
{
    attributes.push_back({name, WideString{std::to_string(value)}});
}

void CPanelBasedXMLGenerator::PushString(AttributeList& attributes, const WideString& name,
                                         const LXString& value)
{
    attributes.push_back({name, value});
}

void CPanelBasedXMLGenerator::PushWidgetID(AttributeList& attributes, const WideString& name, WidgetID id)
{
    // Attribute integers are signed, so a large ID comes out negative: 4294967295 is written as
    // -1. ReadWidgetID reverses this.
    PushInt(attributes, name, static_cast<int32>(id.Get()));
}

void CPanelBasedXMLGenerator::PushIdentity(AttributeList& attributes, const IControlView* panel)
{
    if (InterfacePtr<ITextControlData> name{panel}; name && !name->GetString().IsEmpty())
        PushString(attributes, kNameXMLAttributeName, name->GetString());
    // The ID is written in any case, because the reader looks the panel up by it; the name is left
    // out when empty.
    PushWidgetID(attributes, kIDXMLAttributeName, panel->GetWidgetID());

    const auto extensions = QuerySessionService<IExtensionRecords>();
    const IExtensionRecords::Record* host = extensions ? extensions->FindRecord(panel->GetWidgetID()) : nullptr;
    if (host && !host->extensionID.IsEmpty())
        PushString(attributes, kVNTAExtensionIDAttributeName, host->extensionID);
}

void CPanelBasedXMLGenerator::PushDetailLevel(AttributeList& attributes, const WideString& name,
                                              const IControlView* panel, LXIID controllerIID)
{
    // A panel can have two of these controllers, told apart by their IID. Where one is missing, so
    // is its attribute, and the reader leaves that level alone.
    if (InterfacePtr<IPanelDetailController> controller{panel, controllerIID})
        PushInt(attributes, name, controller->GetDetailLevel());
}

void BasePaletteXMLGenerator::GenerateTabGroup(IXMLOutStream* stream, const PaletteRef& tabGroup)
{
    const uint16 tabCount = PaletteRefUtils::GetChildCountOfPalette(tabGroup);
    if (tabCount == 0)
        return;

    AttributeList attributes;
    // The tab is named by its panel's ID, not by its position, so it still holds when tabs are
    // left out below.
    PushWidgetID(attributes, kActiveTabXMLAttributeName, GetActiveTab(tabGroup));
    PushBool(attributes, kIsClosedXMLAttributeName, PaletteRefUtils::GetIsClosed(tabGroup));
    OpenElement(stream, kTabGroupXMLTag, attributes);
    for (uint16 n = 0; n < tabCount; ++n) {
        // A tab without a panel is skipped. If that empties the element, the reader makes no group
        // for it, as only a panel causes one.
        if (IControlView* panel = PanelShownIn(PaletteRefUtils::GetNthChildOfPalette(tabGroup, n)))
            GeneratePanel(stream, panel);
    }
    stream->PopElement(kOnNewLine);
}

void BasePaletteXMLGenerator::GeneratePanel(IXMLOutStream* stream, IControlView* panel)
{
    if (InterfacePtr<IXMLGenerator> own{panel}) {
        own->GenerateBeginTag(stream);
        // There is no context to give, so a panel's own generator must manage with null.
        own->GenerateContent(stream, nullptr);
        own->GenerateEndTag(stream);
    } else {
        GeneratePanelBeginTag(stream, panel);
        GeneratePanelContents(stream, panel);
        GeneratePanelEndTag(stream, panel);
    }
}

WidgetID BasePaletteXMLGenerator::GetActiveTab(const PaletteRef& tabGroup)
{
    // The way leads from the selected window to its palette, then to the panel shown in it, and
    // last to that panel's ID.
    const HWND selected = palette_library::Ask(ZEPTabGroupGetSelectedTabItem, tabGroup.handle);
    return IDOf(PanelShownIn(PaletteRefUtils::GetPaletteRefFromZEPPalette(selected)));
}

void BasePanelXMLGenerator::GenerateBeginTag(IXMLOutStream* stream)
{
    // Naming the class bypasses an override of GeneratePanelBeginTag, but that method still calls
    // PushPanelAttributes virtually. Without an IControlView beside it, none of the three methods
    // here writes anything, so pushes and pops stay balanced.
    if (InterfacePtr<IControlView> panel{this})
        CPanelBasedXMLGenerator::GeneratePanelBeginTag(stream, panel);
}

void BasePanelXMLGenerator::GenerateContent(IXMLOutStream* stream, ILXUnknown*)
{
    if (InterfacePtr<IControlView> panel{this})
        CPanelBasedXMLGenerator::GeneratePanelContents(stream, panel);
}

void BasePanelXMLGenerator::GenerateEndTag(IXMLOutStream* stream)
{
    if (InterfacePtr<IControlView> panel{this})
        CPanelBasedXMLGenerator::GeneratePanelEndTag(stream, panel);
}

void BasePanelXMLGenerator::PushPanelAttributes(AttributeList& attributes, IControlView* panel)
{
    // An override should call this too: without it the element has no "id", and the reader can't
    // find the panel.
    CPanelBasedXMLGenerator::PushPanelAttributes(attributes, panel);
}
