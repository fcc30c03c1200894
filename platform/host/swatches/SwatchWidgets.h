#pragma once

#include "platform/graphics/Port.h"
#include "platform/graphics/Text.h"
#include "platform/host/DataHolders.h"
#include "platform/toolkit/IControlView.h"

/// A row of a colour drop-down: it has text, IColorData, IBoolData (whether it is "Custom...") and IUIDData.
inline constexpr ClassID kColorListRowBoss{0x651};
/// What a row of a colour drop-down carries in place of the UID of the list's "none" swatch.
inline constexpr UID kPlaceholderUID{0xFFFFFFFF};
/// What the row "(Ignore)" stands for.
inline constexpr UID kIgnoreSwatchUID{0x6CA};

/// The rows of a colour drop-down.
class IColorListControlData : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x69A};

    enum IncludeCustom : int32 { kIncludeCustom = 0, kOmitCustom = 1 };

    /// The list is read through listIID: that of IIndexedColorList, or one of an ISwatchList.
    virtual void Setup(const UIDRef& list, LXIID listIID, IncludeCustom includeCustom, UID selected) = 0;
    virtual void Select(UID swatch, bool16 invalidate = true, bool16 notify = true) = 0;
    /// With UIDRef::gNull, whether it has been set up with any list.
    virtual bool16 IsSetup(const UIDRef& list) const = 0;
    virtual UID GetSelection() const = 0;

    virtual void AddIgnore() const = 0;
    virtual void RemoveIgnore() const = 0;
    virtual void AddUnnamed(const UIDRef& color) const = 0;
    virtual void RemoveUnnamed() const = 0;
};

class IAssociatedWidgetLookup : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x696};

    /// The widget that serves this one with that interface.
    virtual WidgetID GetWidgetFor(LXIID iid) const = 0;
};

// A row of a swatch list box names its swatch by one of these two.
using IRowReferenceData = IValueHolder<UIDRef, 0x623>;
using IRowRenderObjectData = IValueHolder<UIDRef, 0x1F30>;
/// The row that stands for no swatch, and may have neither.
inline constexpr ClassID kNoSwatchRowBoss{0x4058};

// On a panel around a swatch list box: its selected swatches, and whether choosing one applies it.
using ISelectedUIDListData = IValueHolder<UIDList, 0x4004>;
using ISwatchApplySwitch = IValueHolder<bool16, 0x6A5>;

// A swatch list box may send these in place of the plain list's messages.
inline constexpr ClassID kSwatchSelectionChangedMsg{0x4001};
inline constexpr ClassID kSwatchSelectionChangedByUserMsg{0x4002};
inline constexpr ClassID kSwatchChosenAgainMsg{0x4003};
inline constexpr ClassID kSwatchDragBeginsMsg{0x4006};
/// The user chose a row of a list that was selected already.
inline constexpr ClassID kListRowChosenAgainMsg{0x76D};

/// On a swatch: draws its row of a list.
class IRenderingObjectDrawer : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("IRenderingObjectDrawer");

    enum NameLayout : int16 { kNameAtLeft = 5, kNameAfterChip = 6, kNameAtRight = 7 };

    virtual void DrawRenderObjectUI(IViewPort* viewPort, IControlView* view, HRGN updateRegion,
                                    LXRect row) const = 0;
    virtual void DrawRenderObjectUIName(IGraphicsContext* context, const InterfaceFontInfo& font,
                                        const LXRect& area, NameLayout layout, bool16 hilited,
                                        bool16 enabled) const = 0;
    virtual void DrawRenderObjectUISwatch(IGraphicsPort* port, const LXRect& chip) const = 0;
    virtual void DrawRenderObjectUIIcons(IViewPort* viewPort, const RECT& row) const = 0;
};
