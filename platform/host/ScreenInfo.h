#pragma once

#include "platform/host/Geometry.h"
#include "platform/host/Unknown.h"

class IControlView;

/// The application's knowledge of the screens, and of its own room on them. Boxes are in screen pixels.
class IScreenInfo : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x144};

    /// Pixels to the inch: of the screen that shows the view, or of the main screen.
    virtual LXReal GetResolution(const IControlView* view, bool16 asMeasured) const = 0;
    virtual LXReal GetResolution(bool16 asMeasured) const = 0;

    /// The screen that holds the point, or most of the box; else the nearest.
    virtual RECT GetScreenRect(const POINT& point) const = 0;
    virtual RECT GetScreenRect(const RECT& box) const = 0;
    /// Where the application may put its palettes.
    virtual RECT GetBounds() const = 0;

    /// What the docks leave free of the application's frame.
    virtual LXRect GetClientRect() const = 0;
    /// The room in which document windows are cascaded.
    virtual RECT GetCascadeArea() const = 0;
    /// The box of a new document window.
    virtual RECT GetDefaultWindowRect() const = 0;
    virtual void SetClientRect(const RECT& box) = 0;
};
