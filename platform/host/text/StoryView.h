#pragma once

#include "platform/host/TextLines.h"

class IControlView;
class ITextModel;

/// The boss class of the tracker that places the caret and selects in a story view.
inline constexpr ClassID kTextTrackerBoss{0x217A5};
/// The kind of tracker that a press gets while the space bar is held: the one that moves the view.
inline constexpr ClassID kGrabberTrackerKind{0x1D025};
/// A tool whose presses in a story view go to the tracker registered for it, and never to a text tracker.
inline constexpr ClassID kStoryToolClass{0xBB1D};
/// Its presence on the session sends Option+Shift clicks in a story view to the tool.
inline constexpr LXIID kToolClickMarkerIID{0xBB19};
/// The ID under which a story view's boss carries the observer that follows the highlight of its selection.
inline constexpr LXIID kHiliteObserverIID{0x1D03A};

// The host's protocols on which a story view's observer listens for what may change the view, beyond the text
// model, the session's text check, the scrap's reset and the workspace's ordinary styles. The host gives most
// of them no meaning that the observer relies on, so they are named by the subject that announces them and by
// their number.
inline constexpr LXIID kStoryProtocolA42D{0xA42D};
inline constexpr LXIID kStoryProtocolBB23{0xBB23};
inline constexpr LXIID kStoryProtocolBB22{0xBB22};
inline constexpr LXIID kStoryProtocolA421{0xA421};
inline constexpr LXIID kStoryProtocolA2A6{0xA2A6};
inline constexpr LXIID kStoryProtocolA2A7{0xA2A7};
inline constexpr LXIID kStoryProtocolA41D{0xA41D};
inline constexpr LXIID kStoryProtocolB66E{0xB66E};
inline constexpr LXIID kStoryProtocolB66F{0xB66F};
inline constexpr LXIID kSessionObjectProtocolA41C{0xA41C};
inline constexpr LXIID kSessionObjectProtocolA473{0xA473};
inline constexpr LXIID kSessionObjectProtocolA428{0xA428};
inline constexpr LXIID kSessionObjectProtocol1330D{0x1330D};
inline constexpr LXIID kSessionObjectProtocol18001{0x18001};
inline constexpr LXIID kSessionObjectProtocolA284{0xA284};
inline constexpr LXIID kWorkspaceProtocol13510{0x13510};
inline constexpr LXIID kWorkspaceProtocolBF0C{0xBF0C};
inline constexpr LXIID kOwningObjectProtocol13526{0x13526};
inline constexpr LXIID kOwningObjectProtocolA422{0xA422};
/// Announced by the observed object of a document's database.
inline constexpr LXIID kDocObjectProtocol{0xBF07};
/// Announced by a story view's own boss.
inline constexpr LXIID kWritingWidgetProtocol{0xA292};

// The further interfaces of a story text view's boss, beside its ITextLines.

/// The story that the widget was made to show.
class IWidgetStoryRef : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x21767};

    virtual UIDRef GetStoryRef() const = 0;
};

/// The object that owns the widget's stories, such as a document.
class IWidgetModelRef : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x21765};

    virtual UIDRef GetModelRef() const = 0;
    virtual void SetModelRef(const UIDRef& model, bool16 notify) = 0;
    virtual void ClearModelRef(bool16 notify) = 0;
};

/// The caret of the view's text selection.
class ICaretState : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1D302};

    enum State : int32 { kHidden = 0, kShown = 1, kBlinking = 2 };

    virtual State GetCaretState() const = 0;
    /// The flags are the host's; 0 for none.
    virtual void SetCaretState(State state, int32 flags) = 0;
};

/// The areas left of the stories' heading lines, a click in which folds or unfolds a story.
class ICollapseAreas : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x2170B};

    /// The index of the area at the point, which is that of its story; -1 for none.
    virtual int32 HitTest(const LXPoint& point) const = 0;
    /// The part of a heading line's bounds that folds its story.
    virtual LXRect GetCollapseLineBounds(const LineDescription& line, const LXRect& lineBounds) const = 0;
};

/// Where the selection began in a view that shows the stories as one long galley.
class IGalleySelectionAnchor : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x2177C};

    /// kInvalidUID when nothing anchors it.
    virtual UID GetAnchorUID() const = 0;
    virtual int32 GetAnchorOffset() const = 0;
};

/// Brings the view's other parts, such as a heading with the story's name, in step with its selection.
class IStoryViewSync : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x21797};

    virtual void SyncSelection() = 0;
};

/// The area beside the lines that marks tracked changes.
class ISideAreaBounds : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x2179F};

    /// In content coordinates; empty when the view shows none.
    virtual LXRect GetBounds() const = 0;
    /// The change whose mark is highlighted, -1 for none.
    virtual void SetHighlightedChange(int32 flags, int32 change) = 0;
};

/// Says which clicks in a story view are not for placing the caret.
class IWritingClickPolicy : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x217B0};

    enum Classification : int32 { kOrdinaryClick = 0, kSpecialClick = 1 };

    virtual Classification ClassifyClick(ITextModel* model, int32 story, int32 line, int32 position,
                                         int32 flags, int32 options) const = 0;
};

/// Composes the view's lines again after a change of its text.
class ILineComposer : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x2177B};

    /// From the line on, for the text from start to end.
    virtual void Recompose(const UIDRef& story, int32 line, int32 start, int32 end, int32 flags, int32 options,
                           int32 reserved, void* data) = 0;
};

/// The stories of an object that owns some, such as a document.
class IStoryListOwner : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x238};

    virtual int32 GetStoryCount() const = 0;
    /// -1 when the story is not the object's.
    virtual int32 IndexOfStory(UID story) const = 0;
};

/// The object that owns a story view's stories knows a second object that the view follows.
class IWidgetOwner : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("IWidgetOwner");

    virtual UIDRef GetRelatedRef() const = 0;
};

/// The input-method context of a window, which composes text in the view that has key focus.
class IIMEContext : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x2406};

    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    virtual bool16 IsActive() const = 0;
};
