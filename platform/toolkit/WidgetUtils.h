#pragma once

#include "platform/graphics/Text.h"
#include "platform/host/Session.h"
#include "platform/toolkit/IControlView.h"
#include "platform/win32/Regions.h"

class IEventHandler;
class IGraphicsPort;
class IPanelControlData;
class IPortObject;

/// Utilities for widgets.
class IWidgetUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x680};

    /// An interface of the widget with the ID, sought inside the given widget and then ever further out.
    virtual InterfacePtr<ILXUnknown> QueryRelatedWidget(const ILXUnknown* from, const WidgetID& id,
                                                        LXIID iid) const = 0;
    /// Turns the locale's decimal separators into points, and the other way round.
    virtual void ConvertNumberTextForReading(LXString& text) const = 0;
    virtual void ConvertNumberTextForDisplay(LXString& text) const = 0;

    /// Whether the widget is in a palette, and not in a dialog.
    virtual bool16 IsInPalette(const IControlView* widget) const = 0;
    /// Presses the handler's widget, as a click of the user would.
    virtual void Click(IEventHandler* handler) = 0;
    /// Whether the widget is one of a group in which Tab stops only once; if so, whether it stops here.
    virtual bool16 SharesTabStop(const IControlView* widget, bool16& isTheStop, bool16 mustBeEnabled) const = 0;

    /// Fills an area of the view, or with null all of it, with the colour of its background.
    virtual void DrawBackground(const IControlView* view, IGraphicsPort* port, const LXRect* area) const = 0;
    /// Draws the outline of a rectangle of the view's content onto the screen in XOR, so that drawing it again
    /// takes it away. Without redrawLater the view will not be drawn over it soon.
    virtual void DrawXorRect(IControlView* view, const LXRect& rect, bool16 redrawLater) = 0;
    /// Copies pixels of an offscreen to the screen. The clip, which may be null, is in window coordinates.
    virtual void CopyToView(IControlView* view, const RECT& to, const IPortObject* source, const RECT& from,
                            const LXMatrix& matrix, HRGN clip) = 0;
    /// The font in which the widget shows its text just now.
    virtual const InterfaceFontInfo& GetWidgetFont(const IControlView* view) const = 0;
    /// Whether the view need not be drawn again when key focus comes or goes.
    virtual bool16 SuppressesFocusTrim(const IControlView* view) const = 0;
    /// Gives the children of a grid panel, from the first index to the last, the frames of their cells.
    virtual void ArrangeGridCells(IPanelControlData* grid, int32 first, int32 last) = 0;
    /// Deletes a widget that is in no panel, and those inside it, from their database if they have one.
    virtual void DeleteWidget(IControlView* widget) = 0;
};

template <class Interface>
InterfacePtr<Interface> QueryRelatedWidget(const ILXUnknown* from, const WidgetID& id,
                                           LXIID iid = Interface::kIID)
{
    const auto utils = UtilsBoss::QueryUtils<IWidgetUtils>();
    return utils ? Typed<Interface>(utils->QueryRelatedWidget(from, id, iid)) : nullptr;
}

/// The boss of the panel that holds the widget; null without one.
inline ILXUnknown* GetParentWidget(const ILXUnknown* widget)
{
    const InterfacePtr<IWidgetParent> link{widget};
    return link ? link->GetParent() : nullptr;
}

inline void ClickWidget(IEventHandler* handler)
{
    if (const auto utils = UtilsBoss::QueryUtils<IWidgetUtils>())
        utils->Click(handler);
}

/// What shows of the view, in window coordinates.
ScopedRegion GetDrawRegion(const IControlView* view);

namespace StringUtils {

/// The size of one line as a widget draws it.
inline LXPoint LXMeasureStringKestrinized(const LXString& text, const InterfaceFontInfo& font)
{
    return LXMeasureString(nullptr, text, font, /*hasMnemonics=*/false);
}

} // namespace StringUtils
