/*
 * Cuts two overlapping ranges down to the stretches that one of them covers alone: 2 to 6 and 4 to
 * 9 give 2 to 4 and 6 to 9.
 */
#include "platform/host/text/TextRange.h"

DisjoinedRanges Disjoin(const RangeData& a, const RangeData& b)
{
    if (a.IsEmpty() && b.IsEmpty())
        return {{a.start, b.start}, {b.start, b.start}};

    const bool overlap = std::max(a.start, b.start) <= std::min(a.end, b.end);
    if (!overlap)
        return a.start < b.start ? DisjoinedRanges{a, b} : DisjoinedRanges{b, a};
    return {{std::min(a.start, b.start), std::max(a.start, b.start)},
            {std::min(a.end, b.end), std::max(a.end, b.end)}};
}
