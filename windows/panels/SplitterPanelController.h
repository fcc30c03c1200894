#pragma once

#include "core/plugin/Export.h"
#include "platform/host/palettes/Splitter.h"

class IControlView;
class IPanelControlData;

/// Lays out a panel whose children are two panels and the splitter between them, and moves that splitter.
///
/// Its boss must also have a view, panel data and an ISplitterPanelControlData, which keeps all the state.
/// Moving the splitter only changes that data: whoever hears of the change calls SyncPanelsToSplitter.
class GIZMOTRAY_EXPORT SplitterPanelController : public CLXUnknown<ISplitterPanelController> {
public:
    using CLXUnknown::CLXUnknown;

    /// Makes the splitter widget, as the third child, if there is none yet. Never notifies.
    void SyncPanelsToSplitter(bool16 notify = true, bool16 invalidate = true) override;
    bool16 SetSplitterEdge(int32 position) override;
    void SingleClickSplitterPosition() override;
    void ResizeSplitter(const LXRect& previousFrame) override;
    /// Leaves no panel collapsed where there is room for both.
    void InitSplitterPosition() override;
    bool16 IsSplitterBottom() const override;
    bool16 IsSplitterTop() const override;
    void SetTopWidgetIndex(int32 index) override;
    /// Replaces a splitter widget that has already been made.
    void SetSplitterDrawWidgetClassID(ClassID bossClass) override;
    ClassID GetSplitterDrawWidgetClassID() const override { return fSplitterDrawWidgetClass; }

    virtual ~SplitterPanelController() = default;

private:
    ISplitterPanelControlData* Data() const { return Peek<ISplitterPanelControlData>(this); }
    const SplitterSettings& Settings() const { return Data()->GetSettings(); }
    IControlView* View() const;
    /// The size of the panel's frame along the splitter's axis.
    int32 GetPanelSize() const;
    /// How far the splitter's trailing edge can go without snapping.
    static int32 GetSplitterSnapBottom(const IControlView* view, const ISplitterPanelControlData* data);

    bool16 SetSplitterEdge(int32 position, bool16 notify);
    void StorePosition(LXReal position, bool16 notify);
    void Uncollapse(int32 wanted, LXReal room, bool16 notify);
    int32 GetPositionAfterResize(LXReal room) const;
    void SendToEnd(LXReal position);
    void BringBack();

    void FindOrMakeSplitterWidget(IPanelControlData* panel);
    void LayOutBothPanels(const IPanelControlData* panel);
    void LayOutPanel(IControlView* child, const LXRect& frame, bool isCollapsible);

    // A child that stretches is first made as large as its parent is about to shrink, so that it never
    // turns inside out.
    static LXRect CalculateReduction(const LXRect& current, const LXRect& next);
    static bool LimitFrame(IControlView* view, const LXRect& reduction);
    static void LimitChildFrames(IControlView* view, const LXRect& reduction);

    /// The panel holds it.
    IControlView* fSplitterWidget = nullptr;
    ClassID fSplitterDrawWidgetClass = kSplitterDrawWidgetBoss;
};
