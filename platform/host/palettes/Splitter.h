#pragma once

#include "platform/host/Geometry.h"
#include "platform/host/Unknown.h"

/// The boss class of the usual bar between two panels.
inline constexpr ClassID kSplitterDrawWidgetBoss{0x6CB};

// In a splitter panel "top" also stands for left, and "bottom" for right.

/// What the resource of a splitter panel says.
struct SplitterSettings {
    /// Where a click may send the splitter.
    enum ClickFlag : int32 { kClickToTop = 0x1, kClickToBottom = 0x2, kClickBack = 0x4 };

    /// Whether the panels lie side by side.
    bool horizontal = false;
    int32 thickness = 6;
    /// A splitter that comes closer to an end snaps: to the very end if the panel there is collapsible,
    /// and else back to this distance.
    int32 topSnap = 0;
    int32 bottomSnap = 0;
    bool topCollapsible = false;
    bool bottomCollapsible = false;
    /// The first position, as a share of the panel's size.
    LXReal initialProportion = 0.5;
    int32 clickFlags = 0;
    /// The panel that keeps its size when the splitter panel is resized, if any.
    WidgetID fixedPanel = kInvalidWidgetID;
};

/// The settings and state of a panel that holds two panels and a splitter between them.
class ISplitterPanelControlData : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x69F};

    static constexpr int32 kNoPosition = -1;
    enum SnapState : int32 { kNotSnapped = 0, kSnappedByClick = 1, kSnappedByMove = 2 };

    virtual const SplitterSettings& GetSettings() const = 0;

    /// The splitter's leading edge; kNoPosition until it is first placed.
    virtual int32 GetPosition() const = 0;
    virtual void SetPosition(int32 position, bool16 notify) = 0;
    /// The position as a share of the room that the two panels have together.
    virtual LXReal GetResizeProportion() const = 0;
    /// Where a click brings the splitter back to, or kNoPosition.
    virtual int32 GetRememberedPosition() const = 0;
    virtual void SetRememberedPosition(int32 position) = 0;
    virtual SnapState GetSnapState() const = 0;
    virtual void SetSnapState(SnapState state) = 0;

    // Indexes among the panel's children.
    virtual int32 GetTopIndex() const = 0;
    virtual void SetTopIndex(int32 index, bool16 notify) = 0;
    virtual int32 GetBottomIndex() const = 0;

    /// Whether one panel has all the room; if so, which child is shown and which hidden.
    virtual bool16 ShowsSinglePanel() const = 0;
    virtual int32 GetShownIndex() const = 0;
    virtual int32 GetHiddenIndex() const = 0;
};

/// Moves the splitter of a splitter panel, and lays the panel out.
class ISplitterPanelController : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x6A0};

    virtual void SyncPanelsToSplitter(bool16 notify = true, bool16 invalidate = true) = 0;
    /// Answers whether the splitter snapped to an end.
    virtual bool16 SetSplitterEdge(int32 position) = 0;
    virtual void SingleClickSplitterPosition() = 0;
    /// Call when the panel's frame has changed, and then SyncPanelsToSplitter.
    virtual void ResizeSplitter(const LXRect& previousFrame) = 0;
    virtual void InitSplitterPosition() = 0;
    virtual bool16 IsSplitterBottom() const = 0;
    virtual bool16 IsSplitterTop() const = 0;
    virtual void SetTopWidgetIndex(int32 index) = 0;
    virtual void SetSplitterDrawWidgetClassID(ClassID bossClass) = 0;
    virtual ClassID GetSplitterDrawWidgetClassID() const = 0;
};
