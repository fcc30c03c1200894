#pragma once

#include "core/views/ThinViews.h"
#include "platform/host/DataBase.h"
#include "platform/host/VirtualKey.h"

// The views inside a row that shows a style. The row's boss has the style in its IUIDData, and the style's name
// as its text.

/// The style's name, shortened so that it ends before the shortcut. It also keeps the shortcut's widget as wide
/// as its text, with its right edge in place.
class GIZMOTRAY_EXPORT StyleView : public CVDStaticTextView {
public:
    explicit StyleView(ILXUnknown* boss);

    void Resize(const LXPoint& size, bool16 invalidate = true) override;
    void GetText(LXString& text) const override;
    ~StyleView() override;

protected:
    void PreDrawGetText() override;
    EllipsizeStyle GetShouldEllipsize() const override { return kEllipsizeEnd; }
    bool16 IsTextAvailableWhileCreate() const override { return false; }

    virtual WidgetID GetShortcutWidgetID() const = 0;
    virtual UIDRef GetStyleUIDRef() const;
    /// Asked before each Draw. Here, the text of the row.
    virtual LXString GetStyleName() const;
    /// Shortens the name to the room that the shortcut leaves.
    virtual void AdjustStyleName(const WidgetID& shortcutID, LXString& name,
                                 const InterfaceFontInfo& font) const;
    virtual LXReal GetAllowedWidth(LXReal shortcutLeft, LXReal nameLeft) const;
    /// Lets a subclass move the shortcut's right edge before its left one is set.
    virtual void AdjustShortCutRightSide(LXRect& /*frame*/, LXRect& /*newFrame*/) {}
    /// Called before each Draw and after a Resize.
    virtual void AdjustShortcutWidget();

private:
    IControlView* FindInRow(const WidgetID& id) const;
    LXReal MeasureHilited(IControlView* widget, const LXString& text);

    LXString fMeasuredShortcut;
};

/// The style's keyboard shortcut. The view is disabled when there is none, or the keys apply another style.
class GIZMOTRAY_EXPORT StyleShortCutView : public CVDStaticTextView {
public:
    explicit StyleShortCutView(ILXUnknown* boss);

    /// Also brings the widget's own text and its enabling up to date.
    void GetText(LXString& text) const override;
    ~StyleShortCutView() override;

protected:
    void PreDrawGetText() override { UpdateAllTextValues(); }

    virtual UIDRef GetStyleUIDRef() const;
    virtual VirtualKey GetStyleShortcutKey(const UIDRef& style, Modifiers* modifiers) const;
    /// The ID under which the workspace has the table of the row's style.
    virtual LXIID GetStyleNameTableIID() const = 0;
    /// Also tells whether the keys apply this very style.
    virtual LXString GetShortCutString(bool16& isOwn) const;
    virtual void AdjustShortCutRightSide(LXRect& /*frame*/, LXRect& /*newFrame*/) {}
};

/// The icon of the style's kind, without a box around it.
class GIZMOTRAY_EXPORT StyleTypeIconView : public CVDRollOverIconButtonView {
public:
    explicit StyleTypeIconView(ILXUnknown* boss);

    void KS_Draw(ksaui::inkrig::Inkrig* canvas) const override;
    ~StyleTypeIconView() override;

protected:
    void PreDrawDoIconChange() override;
    bool16 ShouldDisplayContainer() const override { return false; }

    // Both are asked for each Draw.
    virtual bool16 ShouldDrawStyleIcon() const = 0;
    /// With 0, the view keeps the icon that it has.
    virtual RsrcID GetStyleIconRsrcID() const = 0;
    /// For subclasses; never called here.
    virtual UIDRef GetStyleUIDRef() const = 0;
};
