#pragma once

#include "core/plugin/Export.h"
#include "platform/host/xml/XMLGenerator.h"
#include "platform/palette/PaletteRef.h"

class IControlView;
class IKit;

/// Writes a panel and its control sets into a workspace file. It keeps nothing between calls.
class GIZMOTRAY_EXPORT CPanelBasedXMLGenerator : public CXMLGenerator {
public:
    using AttributeList = IXMLOutStream::AttributeList;

    using CXMLGenerator::CXMLGenerator;

    /// For subclasses to ask; the generators here write every panel.
    virtual bool16 ShouldPanelBePersisted(IControlView* /*panel*/) { return true; }
    /// Opens the panel's element with what PushPanelAttributes collects.
    virtual void GeneratePanelBeginTag(IXMLOutStream* stream, IControlView* panel);
    virtual void GeneratePanelContents(IXMLOutStream* stream, IControlView* panel);
    virtual void GeneratePanelEndTag(IXMLOutStream* stream, IControlView* panel);
    /// Override it to add attributes of your own. A resizable panel gets no "width" and "height": add them, or
    /// keep the size elsewhere, if it is not to come back at its minimum size.
    virtual void PushPanelAttributes(AttributeList& attributes, IControlView* panel);
    /// Writes one empty element for each of the kit's control sets.
    virtual void GenerateControlSet(IXMLOutStream* stream, IKit* kit);

protected:
    static void PushBool(AttributeList& attributes, const WideString& name, bool16 value);
    static void PushInt(AttributeList& attributes, const WideString& name, int32 value);
    static void PushString(AttributeList& attributes, const WideString& name, const LXString& value);
    static void PushWidgetID(AttributeList& attributes, const WideString& name, WidgetID id);

private:
    static void PushIdentity(AttributeList& attributes, const IControlView* panel);
    static void PushDetailLevel(AttributeList& attributes, const WideString& name, const IControlView* panel,
                                LXIID controllerIID);
};

/// Writes a tab group and its panels. The host's workspace writer calls GenerateTabGroup for each group.
class GIZMOTRAY_EXPORT BasePaletteXMLGenerator : public CPanelBasedXMLGenerator {
public:
    using CPanelBasedXMLGenerator::CPanelBasedXMLGenerator;

    /// Writes nothing for a group without tabs.
    virtual void GenerateTabGroup(IXMLOutStream* stream, const PaletteRef& tabGroup);
    /// A panel that has an IXMLGenerator of its own writes itself.
    virtual void GeneratePanel(IXMLOutStream* stream, IControlView* panel);
    /// The ID of the panel in front, or kInvalidWidgetID.
    virtual WidgetID GetActiveTab(const PaletteRef& tabGroup);
};

/// The IXMLGenerator of a panel that writes itself. Override PushPanelAttributes or GenerateContent to add to
/// it.
class GIZMOTRAY_EXPORT BasePanelXMLGenerator : public CPanelBasedXMLGenerator {
public:
    using CPanelBasedXMLGenerator::CPanelBasedXMLGenerator;

    void GenerateBeginTag(IXMLOutStream* stream) override;
    void GenerateContent(IXMLOutStream* stream, ILXUnknown* context) override;
    void GenerateEndTag(IXMLOutStream* stream) override;
    void PushPanelAttributes(AttributeList& attributes, IControlView* panel) override;
};
