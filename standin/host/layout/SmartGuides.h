/*
 * Answers the platform's smart guide queries from plain public fields. Whoever holds one of these
 * objects writes the fields directly, and the overridden methods read them at the next call, so a
 * change counts at once. The three types don't consult each other: switching a preference off
 * leaves the guides and the dimension matches as they were set.
 */
#pragma once

#include "platform/host/layout/SmartGuides.h"

namespace standin {

// Nothing here looks for alignments: each holder answers the findings that it was given.

/// On every spread.
struct SmartGuideData : CLXUnknown<ISmartGuideData> {
    using CLXUnknown::CLXUnknown;

    std::optional<Guide> GetHorizontalGuide() const override { return horizontal; }
    std::optional<Guide> GetVerticalGuide() const override { return vertical; }
    std::optional<ItemPair> GetVerticalSpacingPair() const override { return column; }
    std::optional<ItemPair> GetHorizontalSpacingPair() const override { return row; }
    // The flags are ignored: each call adds one, whichever guides were drawn.
    void MarkDrawn(bool16, bool16, bool16, bool16) override { ++timesDrawn; }

    std::optional<Guide> horizontal;
    std::optional<Guide> vertical;
    std::optional<ItemPair> column;
    std::optional<ItemPair> row;
    int32 timesDrawn = 0;
};

/// On every layout view.
struct SmartDimensionData : CLXUnknown<ISmartDimensionData> {
    using CLXUnknown::CLXUnknown;

    struct Match {
        int32 Answer(LXReal wanted, UIDList& found) const
        {
            // Without a match the list stays as it came in, and the count is of what it already
            // held. A caller that takes 0 to mean no match must therefore pass an empty list.
            if (RealsEqual(wanted, size))
                found.assign(items.begin(), items.end());
            return found.Length();
        }

        /// Its size, when it has items and lies within 4 of the wanted one.
        LXReal Near(LXReal wanted) const
        {
            constexpr LXReal kReach = 4;
            // The bound is exclusive: with a size of 100, a wanted 103.5 gives 100 and a wanted
            // 104 gives 0, which stands for no match.
            return !items.empty() && std::abs(wanted - size) < kReach ? size : 0;
        }

        LXReal size = 0;
        R8Vector<UID> items;
    };

    int32 GetItemsOfWidth(LXReal size, UIDList& items) const override { return width.Answer(size, items); }
    int32 GetItemsOfHeight(LXReal size, UIDList& items) const override { return height.Answer(size, items); }
    LXReal FindWidthMatch(LXReal size) const override { return width.Near(size); }
    LXReal FindHeightMatch(LXReal size) const override { return height.Near(size); }

    Match width;
    Match height;
};

/// On the session's workspace.
struct SmartGuidePrefs : CLXUnknown<ISmartGuidePrefs> {
    using CLXUnknown::CLXUnknown;

    bool16 IsEnabled() const override { return isEnabled; }
    bool16 AlignsToEdges() const override { return alignsToEdges; }
    bool16 AlignsToCenters() const override { return alignsToCenters; }
    bool16 MatchesDimensions() const override { return matchesDimensions; }
    UIDRef GetColor() const override { return color; }

    bool isEnabled = true;
    bool alignsToEdges = true;
    bool alignsToCenters = true;
    bool matchesDimensions = true;
    UIDRef color;
};

} // namespace standin
