#pragma once

#include "platform/host/Geometry.h"
#include "platform/host/Unknown.h"
#include "platform/palette/PaletteRef.h"

#include <optional>

class IControlView;
class ISAXAttributes;

// Announced on the panel manager's subject, on the protocol IPanelManager::kIID.
/// With the IControlView of the panel whose palette is closing.
inline constexpr ClassID kPaletteClosingMsg{0x1647C};
/// With a DynamicPanelRequest.
inline constexpr ClassID kDynamicPanelRequestMsg{0x1642C};

/// A workspace names a panel that is made only on demand. The observer that makes it fills in the result.
struct DynamicPanelRequest {
    WidgetID requestedID;
    const ISAXAttributes* attributes = nullptr;
    WidgetID resultID = kInvalidWidgetID;
};

/// The application's list of the panels that palettes can show. No panel that it answers is counted.
class IPanelManager : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x158};

    struct PanelInfo {
        /// In the panel manager's own database.
        UID uid;
        WidgetID widgetID;
    };

    virtual int32 GetPanelCount() const = 0;
    /// Both IDs are invalid for an index outside the list.
    virtual PanelInfo GetNthPanelInfo(int32 index) const = 0;
    virtual IControlView* GetPanelWithID(const WidgetID& id) const = 0;
    virtual bool16 IsPanelResizable(const WidgetID& id) const = 0;

    /// The panel that a palette, toolbar or control bar shows, or null; and the reverse.
    virtual IControlView* GetPanelShownIn(const PaletteRef& container) const = 0;
    virtual PaletteRef GetPaletteRefOfPanel(const IControlView* panel) const = 0;
    /// In a tab group the panel becomes the last tab, wrapped in a palette.
    virtual void MovePanelInto(IControlView* panel, const PaletteRef& parent) = 0;
    /// Puts the panel back at the origin of the toolbar's content.
    virtual void FixUpContentOrigin(IControlView* panel, const PaletteRef& toolbar) = 0;
};

/// A utility that knows the sizes that the host has set aside for some panels and document widgets.
class IPanelSizeUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1642E};

    virtual bool16 ManagesPanel(const IControlView* panel) const = 0;
    virtual std::optional<LXPoint> GetManagedSize(const IControlView* panel) const = 0;
    /// Called just before the widget is destroyed.
    virtual void ForgetDocumentWidget(HWND widget) = 0;
};

class IPaletteUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x682};

    /// Grows the palette that shows the panel; a negative offset shrinks it.
    virtual void GrowPalette(IControlView* panel, const LXPoint& offset) = 0;
};
