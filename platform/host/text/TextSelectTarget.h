#pragma once

#include "platform/host/Cursors.h"
#include "platform/host/DataHolders.h"
#include "platform/host/Geometry.h"

#include <memory>

class IControlView;

/// A session preference: whether three, four and five clicks select a line, a paragraph and the story, and
/// not a paragraph, the story and a character.
using IMultiClickPreference = IValueHolder<bool16, 0x1911>;

/// What a text selection target keeps of one drag through text.
class ITextTrackingRecord {
public:
    virtual ~ITextTrackingRecord() = default;

    virtual int32 GetKey() const = 0;
    /// The text object of the key, such as a story, and the position in it.
    virtual InterfacePtr<ILXUnknown> GetTextObject(int32 key, int32* position, int32 flags) const = 0;
};

/// On a view's selection: owns the text selection while a drag through text runs.
class ITextSelectTarget : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1D30F};
    /// The second ID under which a selection may offer it.
    static constexpr LXIID kFallbackIID{0xA29D};

    /// The units of a drag: 1 character, 2 word, 3 line, 5 paragraph, 9 story.
    enum Unit : int32 { kCharacterUnit = 1, kWordUnit = 2, kLineUnit = 3, kParagraphUnit = 5, kStoryUnit = 9 };

    /// The selection class that the target's selection is. kInvalidClass for none.
    virtual ClassID GetSelectionClass() const = 0;
    /// Null refuses the drag. The point is on the pasteboard; the hit is what the tracker's hit test found.
    virtual std::unique_ptr<ITextTrackingRecord> BeginTextTracking(IControlView* view, const LXPoint& point,
                                                                   ILXUnknown* textObject, int32 hit,
                                                                   bool16 extend, Unit unit) = 0;
    virtual void ContinueTextTracking(ITextTrackingRecord* record, const LXPoint& point, int32 hit) = 0;
    /// The view is about to scroll during the drag.
    virtual void PrepareScroll(ITextTrackingRecord* record) = 0;
    virtual void EndTextTracking(std::unique_ptr<ITextTrackingRecord> record) = 0;
};

/// The frames through which a story runs.
class ITextFrameList : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("ITextFrameList");

    virtual int32 GetFrameCount() const = 0;
    /// The frame, a page item, that shows the text index; null for none.
    virtual InterfacePtr<ILXUnknown> QueryFrameAt(int32 index) const = 0;
};

class ITextCursorUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1D307};

    /// Completes the cursor of text that the matrix turns and slants.
    virtual void GetTextCursor(const LXMatrix& matrix, CursorSpec& cursor) const = 0;
};
