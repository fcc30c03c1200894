#pragma once

#include "platform/host/DataHolders.h"
#include "platform/host/layout/Drawing.h"

// Optional interfaces through which the host takes part when someone else draws a layout.

/// On a layout view, or a widget around it: brackets drawing.
class IViewDrawHelper : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x7D0D};

    virtual void Attach(IPortExtension* port) = 0;
    virtual void Begin() = 0;
    virtual void Detach(IPortExtension* port) = 0;
    virtual void End() = 0;
};

// On a port: what is being drawn there. Neither is counted.
using IPortDataBaseBinding = IValueHolder<IDataBase*, 0x1603>;
using IPortDocumentBinding = IValueHolder<IDocument*, 0x7C1E>;

class IDocumentBindingUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x7C17};
    static constexpr int32 kDefaultScope = 0;

    virtual void Register(int32 scope, IPortDocumentBinding* binding) = 0;
    virtual void Unregister(int32 scope, IPortDocumentBinding* binding) = 0;
};

/// A service of the session that lets plug-ins draw under and over the spreads.
class IDrawEventService : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x161D};
    static constexpr ClassID kBeforeSpreadsEvent{0x2945};
    static constexpr ClassID kAfterSpreadsEvent{0x2946};

    virtual void Announce(ClassID event, IShape* spread, GraphicsData* graphics, int32 flags) = 0;
};

// Three switches from which a sprite takes the mode in which items are drawn during a drag: one on a widget
// around the view, one on the view, and a preference.
using IAncestorCreationTest = IValueHolder<bool16, 0x11901>;
using IViewCreationTest = IValueHolder<bool16, 0x837>;
using ISpriteCreationPrefs = IValueHolder<bool16, 0x535>;
