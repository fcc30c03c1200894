#pragma once

#include "core/plugin/Export.h"
#include "platform/host/palettes/PanelDetail.h"
#include "platform/host/xml/SAX.h"
#include "platform/palette/PaletteRef.h"
#include "platform/toolkit/IControlView.h"

/// Reads the "TabGroup", "Panel" and "ControlSet" elements of a workspace file, and arranges the panels as
/// they say. A panel that the panel manager doesn't know is passed over.
///
/// A subclass reads the elements around the tab groups, and calls SetActiveTopLevelPalette with the palette
/// that is to receive them. The generators name a panel's element "ZEPPaletteLeaf": to read what they wrote,
/// the subclass hands that element to BeginPanel and EndPanel.
class GIZMOTRAY_EXPORT BasePaletteSAXHandler : public CSAXContentHandler {
public:
    using CSAXContentHandler::CSAXContentHandler;

    void StartElement(const WideString& uri, const WideString& localName, const WideString& qualifiedName,
                      ISAXAttributes* attributes) override;
    void EndElement(const WideString& uri, const WideString& localName,
                    const WideString& qualifiedName) override;
    bool16 HandlesSubElements() const override { return true; }

protected:
    static constexpr int32 kNone = -1;

    /// The tab group itself is not made until its first known panel begins.
    virtual void BeginTabGroup(ISAXAttributes* attributes);
    virtual void EndTabGroup();
    /// A panel moves to its parent when its element begins, and takes its looks and size when that ends.
    /// The size is kept within the palette's limits, so an element without one gives the minimum.
    virtual void BeginPanel(ISAXAttributes* attributes);
    virtual void EndPanel();
    virtual void BeginControlSet(ISAXAttributes* attributes);
    virtual void EndControlSet() {}

    // Override these three to put panels elsewhere, such as in a toolbar or a control bar.
    virtual PaletteRef GetActiveTabGroupContainer() const { return GetActiveTopLevelPalette(); }
    virtual PaletteRef GetActivePanelParent() const { return GetActiveTabGroup(); }
    virtual PaletteRef GetParentForPanel(IControlView* /*panel*/) const { return GetActivePanelParent(); }

    virtual PaletteRef GetActiveTopLevelPalette() const { return fActiveTopLevelPalette; }
    virtual void SetActiveTopLevelPalette(const PaletteRef& palette) { fActiveTopLevelPalette = palette; }
    virtual PaletteRef GetActiveTabGroup() const { return fActiveTabGroup; }
    virtual void SetActiveTabGroup(const PaletteRef& tabGroup) { fActiveTabGroup = tabGroup; }
    virtual bool16 IsTabGroupInProgress() const { return fTabGroupInProgress; }
    virtual void SetTabGroupInProgress(bool16 inProgress) { fTabGroupInProgress = inProgress; }
    /// The handler holds the panel whose element it is reading.
    virtual IControlView* GetActivePanel() const { return fActivePanel; }
    virtual void SetActivePanel(IControlView* panel) { fActivePanel = Hold(panel); }
    /// The index of the panel's latest "ControlSet" element, or kNone.
    virtual int32 GetActiveControlSet() const { return fActiveControlSet; }
    virtual void SetActiveControlSet(int32 index) { fActiveControlSet = index; }

    PaletteRef fActiveTopLevelPalette;
    bool16 fTabGroupInProgress = false;
    PaletteRef fActiveTabGroup;
    bool16 fTabGroupClosed = false;
    WidgetID fActiveTab = kInvalidWidgetID;

    InterfacePtr<IControlView> fActivePanel;
    bool16 fPanelClosed = false;
    int32 fActiveControlSet = kNone;
    IControlSets::Indexes fVisibleControlSets;
    /// Whatever a subclass puts here is handed to each panel that has an IHeldInterfaceReceiver.
    InterfacePtr<ILXUnknown> fHeldInterface;
    int32 fDetailLevel = kNone;
    SysSize fSize;
    bool16 fMinimized = false;
    SysSize fConstrainedSize;

private:
    PaletteRef FindOrMakeParent(IControlView* panel);
    void ReadSizes(const ISAXAttributes* attributes);
    void ShowControlSetsOrDetailLevel(IControlView* panel);
    void SizeAndClosePalette(IControlView* panel);
    void ResizePalette(const PaletteRef& palette, IControlView* panel);
};

/// The base of the reader that a panel supplies for its own content.
class GIZMOTRAY_EXPORT BasePanelSAXHandler : public CSAXContentHandler {
public:
    using CSAXContentHandler::CSAXContentHandler;

    /// Holds the services until the next call or the handler's end.
    void Register(ISAXServices* services, ILXUnknown* importer) override;
    void StartElement(const WideString& uri, const WideString& localName, const WideString& qualifiedName,
                      ISAXAttributes* attributes) override = 0;
    void EndElement(const WideString&, const WideString&, const WideString&) override {}
    bool16 HandlesSubElements() const override { return true; }

protected:
    InterfacePtr<ISAXServices> fServices;
};
