#pragma once

#include "platform/host/Document.h"
#include "platform/host/Geometry.h"
#include "platform/win32/Regions.h"

class ISnapTo;

/// The boss class of a layout view.
inline constexpr ClassID kLayoutViewBoss{0x1D003};
/// The widget ID of a layout view.
inline constexpr WidgetID kLayoutViewWidgetID{0x1D003};

/// What a layout view shows.
class ILayoutData : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1D00C};

    /// May be null.
    virtual IDocument* GetDocument() const = 0;
    virtual UIDRef GetSpreadRef() const = 0;
    /// The layer of that spread on which new items go.
    virtual UID GetCurrentLayerUID() const = 0;
    /// The snap that was last bound to the view; may be null.
    virtual ISnapTo* GetSnapTo() const = 0;
    virtual void SetSnapTo(ISnapTo* snap) = 0;
};

/// The spread that a view shows; invalid for null, and for a view that is not a layout's.
inline UIDRef SpreadShownIn(const ILXUnknown* view)
{
    const InterfacePtr<ILayoutData> layout{view};
    return layout ? layout->GetSpreadRef() : kInvalidUIDRef;
}

/// What is waiting to be drawn of a layout view, in window coordinates.
class IViewInvalidation : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1D01A};

    /// Without withContent only what lies over the items has changed.
    virtual void InvalidateArea(const LXRect& area, bool16 withContent) = 0;
    /// The items in the area have changed.
    virtual void InvalidateContent(const LXRect& area, bool16 withOffscreen = true) = 0;
    /// Empty when nothing is invalid.
    virtual LXRect GetInvalidBounds() const = 0;
    /// None when nothing is invalid.
    virtual ScopedRegion CopyInvalidRegion() const = 0;
    virtual void Validate() = 0;
    /// What the last scroll has uncovered, or none.
    virtual ScopedRegion CopyUpdateRegion() const = 0;
    virtual void ClearUpdateRegion() = 0;
    /// Starts again with nothing invalid, but for what the arguments ask to keep.
    virtual void Reset(bool16 keepContent = false, bool16 keepArea = false) = 0;
};
