#pragma once

#include "core/plugin/Export.h"
#include "platform/toolkit/Views.h"

/// The toolkit's edit box under the library's own name, so that a plug-in needs only the library.
class GIZMOTRAY_EXPORT CVDEditBoxView : public KSEditBoxView {
public:
    using KSEditBoxView::KSEditBoxView;
    ~CVDEditBoxView() override;
};

/// Likewise the panel that paints its background.
class GIZMOTRAY_EXPORT CVDErasablePanelView : public KSErasablePanelView {
public:
    using KSErasablePanelView::KSErasablePanelView;
    ~CVDErasablePanelView() override;
};

/// An edit box with a nudge button, which its IEditBoxAttributes name. The button is somewhere inside the
/// box's parent or grandparent, and is enabled and disabled with the box.
class GIZMOTRAY_EXPORT NudgeEditBoxView : public CVDEditBoxView {
public:
    using CVDEditBoxView::CVDEditBoxView;
    ~NudgeEditBoxView() override;

    /// A width or height of 0 is replaced by that of the boss's IDefaultSize.
    void DoPostCreate() override;
    /// With false, the button is left as it is: Disable reaches both.
    void Enable(bool16 enable = true, bool16 invalidate = true) override;
    void Disable(bool16 invalidate = true) override;
    /// These two also attach and detach the boss's two nudge observers.
    void DoAutoAttach() override;
    void DoAutoDetach() override;

private:
    IControlView* FindNudgeControl() const;
};
