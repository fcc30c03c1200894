#pragma once

#include "platform/graphics/Text.h"
#include "platform/toolkit/IControlView.h"

class ILXStream;

namespace ksaui::inkrig {
class Inkrig;
}
namespace ksaui::ui {
class UI_Node;
}

/// Everything of a view but its looks. It passes resizing and news on to the children of its boss's panel.
class AbstractControlView : public CLXUnknown<IControlView> {
public:
    using CLXUnknown::CLXUnknown;

    void Init(const WidgetID& id, const LXRect& frame, RsrcID rsrcID) override;
    void DoPostCreate() override;
    void DoAutoAttach() override;
    void DoAutoDetach() override;

    WidgetID GetWidgetID() const override { return fWidgetID; }
    void SetWidgetID(const WidgetID& id) override { SetPersistent(fWidgetID, id); }
    RsrcID GetRsrcID() const override { return fRsrcID; }
    void SetRsrcID(RsrcID id) override;
    PluginID GetRsrcPluginID() const override { return fRsrcPluginID; }
    void SetRsrcPluginID(PluginID id) override { SetPersistent(fRsrcPluginID, id); }

    void Show(bool16 show = true) override;
    void Hide() override;
    bool16 GetVisibleState() const override { return fVisible; }
    bool16 IsVisible(bool16 mustBeInWindow = false) const override;
    void Enable(bool16 enable = true, bool16 invalidate = true) override;
    void Disable(bool16 invalidate = true) override;
    bool16 GetEnableState() const override { return fEnabled; }
    bool16 IsEnabled() const override;
    void Hilite(bool16 hilite = true) override;
    void Unhilite() override { Hilite(false); }
    bool16 IsHilited() const override { return fHilited; }

    LXRect GetFrame() const override { return fFrame; }
    void SetFrame(const LXRect& frame, bool16 invalidate = true) override;
    void MoveTo(const LXPoint& leftTop) override;
    void Resize(const LXPoint& size, bool16 invalidate = true) override;
    LXPoint ConstrainDimensions(const LXPoint& wanted) const override { return wanted; }
    void AdaptToParentsSize(const LXPoint& delta) override;
    FrameBinding GetFrameBinding() const override { return fBinding; }
    void SetFrameBinding(FrameBinding binding) override { SetPersistent(fBinding, binding); }
    RECT GetBBox() const override;
    bool16 HitTest(const POINT& windowPoint) const override;

    void Invalidate(const LXRect* area = nullptr) override;
    void ForceRedraw(HRGN region = nullptr, bool16 onlyIfVisible = true) override;

    LXMatrix GetContentToWindowMatrix() const override;
    void InvalidateTransform() override {}
    LXPoint GetViewOrigin() const override;
    LXPoint GetWindowOrigin() const override;

    void WindowActivated() override;
    void WindowDeactivated() override;
    void WindowShown() override;
    void WindowHidden() override;
    void WindowClosed() override;
    void WindowChanged() override;
    void ParentPurged() override;

    virtual void ReadWrite(ILXStream* stream, ImplementationID id);
    virtual ~AbstractControlView() = default;

protected:
    /// Draws the visible children that the region touches.
    void DrawChildren(IViewPort* viewPort, HRGN updateRegion);

private:
    void SetEnableState(bool16 enable, bool16 invalidate);

    WidgetID fWidgetID = kUnnamedWidgetID;
    RsrcID fRsrcID = 0;
    PluginID fRsrcPluginID;
    LXRect fFrame;
    FrameBinding fBinding = kBindNone;
    bool16 fVisible = true;
    bool16 fEnabled = true;
    bool16 fHilited = false;
    bool16 fShowing = false;
};

/// A view that the toolkit draws: first KS_Draw, then its children.
class KSHostedWidgetView : public AbstractControlView {
public:
    using AbstractControlView::AbstractControlView;

    void Draw(IViewPort* viewPort, HRGN updateRegion) override;
    /// The view's own looks. None here.
    virtual void KS_Draw(ksaui::inkrig::Inkrig* /*canvas*/) const {}
    ksaui::ui::UI_Node* Get_UI_Node() const;
};

class KSControlView : public KSHostedWidgetView {
public:
    using KSHostedWidgetView::KSHostedWidgetView;
};

/// A panel that lets what is behind it show through.
class KSPanelView : public KSHostedWidgetView {
public:
    using KSHostedWidgetView::KSHostedWidgetView;
};

/// A panel that paints its background.
class KSErasablePanelView : public KSPanelView {
public:
    using KSPanelView::KSPanelView;

    void KS_Draw(ksaui::inkrig::Inkrig* canvas) const override;
};

/// One line of the boss's text, set as its IStaticTextAttributes say.
class KSAbstractStaticTextView : public KSControlView {
public:
    using KSControlView::KSControlView;

    void Draw(IViewPort* viewPort, HRGN updateRegion) override;
    void KS_Draw(ksaui::inkrig::Inkrig* canvas) const override;

    /// The text to show: here, that of the boss.
    virtual void GetText(LXString& text) const;
    const InterfaceFontInfo& GetFont() const;

protected:
    virtual void GetTextColors(RealRVXColor& text, RealRVXColor& background) const;
    /// Called before each Draw. Calls UpdateAllTextValues.
    virtual void PreDrawGetText() { UpdateAllTextValues(); }
    /// How a text that is wider than the view is shortened.
    virtual EllipsizeStyle GetShouldEllipsize() const { return kDontEllipsize; }
    /// Whether GetText may be called before the widget has its place among others.
    virtual bool16 IsTextAvailableWhileCreate() const { return true; }

    /// Settles the text that the coming Draw shows.
    void UpdateAllTextValues() { fTextToDraw = FittedText(); }

private:
    LXString FittedText() const;

    std::optional<LXString> fTextToDraw;
};

class KSStaticTextView : public KSAbstractStaticTextView {
public:
    using KSAbstractStaticTextView::KSAbstractStaticTextView;
};

/// The boss's text in a field, with the selection or caret while it has key focus.
class KSAbstractEditBoxView : public KSControlView {
public:
    using KSControlView::KSControlView;

    void KS_Draw(ksaui::inkrig::Inkrig* canvas) const override;
};

class KSEditBoxView : public KSAbstractEditBoxView {
public:
    using KSAbstractEditBoxView::KSAbstractEditBoxView;
};
