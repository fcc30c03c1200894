#pragma once

#include "platform/host/Geometry.h"
#include "platform/host/Resources.h"

class IViewPort;

/// The edges of its parent to which a widget keeps its distance when the parent is resized.
using FrameBinding = int16;
inline constexpr FrameBinding kBindNone = 0;
inline constexpr FrameBinding kBindLeft = 0x1;
inline constexpr FrameBinding kBindTop = 0x2;
inline constexpr FrameBinding kBindRight = 0x4;
inline constexpr FrameBinding kBindBottom = 0x8;
inline constexpr FrameBinding kBindAll = 0xF;

/// The place, state and looks of a widget.
///
/// View coordinates start at the widget's top-left corner; a frame is in the view coordinates of the
/// parent. Content coordinates are the same unless the view scrolls or zooms. Window coordinates start
/// at the top-left corner of the window's content, and global ones at that of the screen.
class IControlView : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x601};

    virtual void Init(const WidgetID& id, const LXRect& frame, RsrcID rsrcID) = 0;
    /// Called once the whole tree of a resource has been made.
    virtual void DoPostCreate() = 0;
    /// Attaches the boss's observers. Called when the widget comes to show in a window.
    virtual void DoAutoAttach() = 0;
    virtual void DoAutoDetach() = 0;

    virtual WidgetID GetWidgetID() const = 0;
    virtual void SetWidgetID(const WidgetID& id) = 0;
    /// The picture or other resource that the widget shows.
    virtual RsrcID GetRsrcID() const = 0;
    virtual void SetRsrcID(RsrcID id) = 0;
    virtual PluginID GetRsrcPluginID() const = 0;
    virtual void SetRsrcPluginID(PluginID id) = 0;

    virtual void Show(bool16 show = true) = 0;
    virtual void Hide() = 0;
    /// The widget's own switch.
    virtual bool16 GetVisibleState() const = 0;
    /// Whether it and all that encloses it are switched on; with mustBeInWindow, in a visible window.
    virtual bool16 IsVisible(bool16 mustBeInWindow = false) const = 0;
    virtual void Enable(bool16 enable = true, bool16 invalidate = true) = 0;
    virtual void Disable(bool16 invalidate = true) = 0;
    /// The widget's own switch.
    virtual bool16 GetEnableState() const = 0;
    /// Whether it and all that encloses it are enabled.
    virtual bool16 IsEnabled() const = 0;
    virtual void Hilite(bool16 hilite = true) = 0;
    virtual void Unhilite() = 0;
    virtual bool16 IsHilited() const = 0;

    virtual LXRect GetFrame() const = 0;
    virtual void SetFrame(const LXRect& frame, bool16 invalidate = true) = 0;
    virtual void MoveTo(const LXPoint& leftTop) = 0;
    virtual void Resize(const LXPoint& size, bool16 invalidate = true) = 0;
    /// The size nearest to the wanted one that the widget can take.
    virtual LXPoint ConstrainDimensions(const LXPoint& wanted) const = 0;
    /// The parent grew by delta: follow it as the binding says.
    virtual void AdaptToParentsSize(const LXPoint& delta) = 0;
    virtual FrameBinding GetFrameBinding() const = 0;
    virtual void SetFrameBinding(FrameBinding binding) = 0;
    /// The frame in window coordinates.
    virtual RECT GetBBox() const = 0;
    virtual bool16 HitTest(const POINT& windowPoint) const = 0;

    /// The region, in window coordinates, is what needs drawing; null is everything.
    virtual void Draw(IViewPort* viewPort, HRGN updateRegion) = 0;
    /// Marks an area, in content coordinates, to be drawn again; null is the whole view.
    virtual void Invalidate(const LXRect* area = nullptr) = 0;
    /// Draws the region now, or with null whatever is invalid.
    virtual void ForceRedraw(HRGN region = nullptr, bool16 onlyIfVisible = true) = 0;

    /// Follows the panorama of the boss, if it has one.
    virtual LXMatrix GetContentToWindowMatrix() const = 0;
    /// The panorama has changed: a view that keeps anything computed from that matrix forgets it.
    virtual void InvalidateTransform() = 0;
    /// The view's top-left corner in window coordinates.
    virtual LXPoint GetViewOrigin() const = 0;
    /// The top-left corner of the window's content in global coordinates.
    virtual LXPoint GetWindowOrigin() const = 0;

    // News that passes down the widget tree.
    virtual void WindowActivated() = 0;
    virtual void WindowDeactivated() = 0;
    /// The widget came to show, or stopped showing, through its window or a widget around it.
    virtual void WindowShown() = 0;
    virtual void WindowHidden() = 0;
    virtual void WindowClosed() = 0;
    /// The widget, or one around it, has another parent.
    virtual void WindowChanged() = 0;
    /// The widget, or one around it, has been let go by its panel.
    virtual void ParentPurged() = 0;

    /// The frame in the widget's own view coordinates.
    LXRect GetLocalFrame() const { return {kZeroPoint, GetFrame().Dimensions()}; }

    // Each conversion takes an LXPoint or an LXRect, and answers the converted one.
    [[nodiscard]] auto GlobalToWindow(const auto& place) const { return place - GetWindowOrigin(); }
    [[nodiscard]] auto WindowToGlobal(const auto& place) const { return place + GetWindowOrigin(); }
    [[nodiscard]] auto GlobalToView(const auto& place) const { return GlobalToWindow(place) - GetViewOrigin(); }
    [[nodiscard]] auto ViewToGlobal(const auto& place) const { return WindowToGlobal(place + GetViewOrigin()); }
    [[nodiscard]] auto ContentToWindowTransform(const auto& place) const
    {
        return GetContentToWindowMatrix().Transform(place);
    }
    [[nodiscard]] auto WindowToContentTransform(const auto& place) const
    {
        return GetContentToWindowMatrix().Inverse().value_or(LXMatrix{}).Transform(place);
    }
    [[nodiscard]] auto GlobalToContentTransform(const auto& place) const
    {
        return WindowToContentTransform(GlobalToWindow(place));
    }
    [[nodiscard]] auto ContentToGlobalTransform(const auto& place) const
    {
        return WindowToGlobal(ContentToWindowTransform(place));
    }
    /// What the view shows of its content, in the content's coordinates.
    LXRect GetShownContent() const { return WindowToContentTransform(LXRect{GetBBox()}); }
};

/// A widget's link to the panel that holds it.
class IWidgetParent : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x60B};

    /// The parent's boss, or null.
    virtual ILXUnknown* GetParent() const = 0;
    virtual void SetParent(ILXUnknown* parent) = 0;
    /// That interface of the nearest enclosing widget that has it, or null.
    virtual InterfacePtr<ILXUnknown> QueryParentFor(LXIID iid) const = 0;
};

/// The interface of the nearest widget around this one that has it; null when none has.
template <class Interface>
InterfacePtr<Interface> QueryEnclosing(const ILXUnknown* widget, LXIID iid = Interface::kIID)
{
    const InterfacePtr<IWidgetParent> link{widget};
    return link ? Typed<Interface>(link->QueryParentFor(iid)) : nullptr;
}

/// The widget's own interface, or else that of the nearest widget around it that has one.
template <class Interface>
InterfacePtr<Interface> QueryOwnOrEnclosing(const ILXUnknown* widget, LXIID iid = Interface::kIID)
{
    InterfacePtr<Interface> own{widget, iid};
    return own ? own : QueryEnclosing<Interface>(widget, iid);
}
