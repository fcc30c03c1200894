#pragma once

#include "platform/host/text/TextModel.h"

#include <algorithm>

/// A range of text indexes; start = end is a caret. -1 is no index.
struct RangeData {
    /// Which character a caret belongs to where a line breaks: the one after it or the one before.
    enum Lean : int16 { kLeanForward = 0, kLeanBack = 1 };

    RangeData() = default;
    RangeData(int32 start, int32 end, Lean lean = kLeanForward)
        : start(std::min(start, end)), end(std::max(start, end)), lean(lean)
    {
    }

    bool IsEmpty() const { return end <= start; }
    int32 Length() const { return end - start; }
    bool IsValid() const { return start >= 0; }
    bool operator==(const RangeData&) const = default;

    int32 start = -1;
    int32 end = -1;
    Lean lean = kLeanForward;
};

/// The parts in which two ranges differ, in order. Two carets differ by the span between them and nothing
/// more; equal ranges leave both parts empty.
struct DisjoinedRanges {
    RangeData first{0, 0};
    RangeData second{0, 0};
};

DisjoinedRanges Disjoin(const RangeData& a, const RangeData& b);

namespace Verdanta {

/// A range of one text model, which it holds.
class TextRange {
public:
    TextRange() = default;
    TextRange(ITextModel* model, const RangeData& range) : fModel(Hold(model)), fRange(range) {}

    /// Null for a range of no model.
    InterfacePtr<ITextModel> QueryModel() const { return fModel; }
    ITextModel* GetModel() const { return fModel.Get(); }
    const RangeData& GetRange() const { return fRange; }
    bool IsValid() const { return fModel && fRange.IsValid(); }

private:
    InterfacePtr<ITextModel> fModel;
    RangeData fRange;
};

} // namespace Verdanta
