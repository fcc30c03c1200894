#pragma once

#include "platform/host/DataHolders.h"
#include "platform/host/layout/Figures.h"

/// What the host has found out about the place to which something is being dragged. It stands beside the
/// spread's ISnapTo, or on the spread's kSpreadGuideHolderIID.
class ISmartGuideData : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x5F07};

    enum GuideKind : int32 {
        kPageGuide = 1,
        kSecondColorGuide = 2,
        kCenterGuide = 3,
        // The edge of the dragged material that lies on the guide.
        kLeftEdgeGuide = 4,
        kRightEdgeGuide = 5,
        kTopEdgeGuide = 6,
        kBottomEdgeGuide = 7,
    };

    struct Guide {
        /// On the pasteboard.
        LXLineSeg segment;
        GuideKind kind{};
        /// What the dragged material is aligned with.
        UID item;
    };

    using ItemPair = std::array<UID, 2>;

    virtual std::optional<Guide> GetHorizontalGuide() const = 0;
    virtual std::optional<Guide> GetVerticalGuide() const = 0;
    /// Two items that stand with the dragged material in a column of equal gaps.
    virtual std::optional<ItemPair> GetVerticalSpacingPair() const = 0;
    /// The same for a row.
    virtual std::optional<ItemPair> GetHorizontalSpacingPair() const = 0;
    /// Says which of those four have been drawn.
    virtual void MarkDrawn(bool16 horizontalGuide, bool16 verticalGuide, bool16 verticalSpacing,
                           bool16 horizontalSpacing) = 0;
};

/// On a spread without ISpreadSnapSource: its boss carries the ISmartGuideData.
inline constexpr LXIID kSpreadGuideHolderIID{0x50B};

/// On a layout view: finds items of one size.
class ISmartDimensionData : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x5F0A};

    // Each fills an empty list, and answers its length.
    virtual int32 GetItemsOfWidth(LXReal width, UIDList& items) const = 0;
    virtual int32 GetItemsOfHeight(LXReal height, UIDList& items) const = 0;
    /// A size of items near the given one, which a drag may take instead; 0 for none.
    virtual LXReal FindWidthMatch(LXReal width) const = 0;
    virtual LXReal FindHeightMatch(LXReal height) const = 0;
};

/// Whether new frames may take the sizes of others.
class ISmartDimensionUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x5F0B};

    virtual bool16 IsEnabled() const = 0;
    virtual bool16 MatchesWidths() const = 0;
    virtual bool16 MatchesHeights() const = 0;
};

// Preferences of the active context that, when set, keep smart dimensions off while frames are drawn.
using ISmartDimensionVetoPrefs = IValueHolder<bool16, 0x522>;
using ISmartDimensionSecondVetoPrefs = IValueHolder<bool16, 0xCD08>;

class ISmartGuidePrefs : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x5F08};

    virtual bool16 IsEnabled() const = 0;
    virtual bool16 AlignsToEdges() const = 0;
    virtual bool16 AlignsToCenters() const = 0;
    virtual bool16 MatchesDimensions() const = 0;
    virtual UIDRef GetColor() const = 0;

    bool ShowsSmartDimensions() const { return IsEnabled() && MatchesDimensions(); }
};

// The colours of kPageGuide and of kSecondColorGuide.
using IPageGuideColorPrefs = IValueHolder<UIDRef, 0x51E>;
using ISecondGuideColorPrefs = IValueHolder<UIDRef, 0x520>;

/// Trackers whose dragged material takes the breadth of the pair of items that it is spaced with.
inline constexpr std::array kPairModeTrackerBosses{ClassID{0x1D065}, ClassID{0x1D064}};

/// On the boss of a tracker that resizes a frame.
class IResizePolygon : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1D04F};

    /// The frame as it is now, on the pasteboard.
    virtual std::optional<LXPolygon4> GetPolygon() const = 0;
};
