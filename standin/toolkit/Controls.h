#pragma once

#include "platform/toolkit/ButtonData.h"
#include "platform/toolkit/TextControlData.h"
#include "platform/toolkit/Views.h"

// The toolkit's own implementations from which the library doesn't derive.

namespace standin {

class BooleanData : public CLXUnknown<IBooleanControlData> {
public:
    using CLXUnknown::CLXUnknown;

    void Select(bool16 invalidate = true, bool16 notify = true) override { Set(true, invalidate, notify); }
    void Deselect(bool16 invalidate = true, bool16 notify = true) override { Set(false, invalidate, notify); }
    bool16 IsSelected() const override { return fSelected; }

private:
    void Set(bool selected, bool invalidate, bool notify);

    bool fSelected = false;
};

class TriStateData : public CLXUnknown<ITriStateControlData> {
public:
    using CLXUnknown::CLXUnknown;

    void Select(bool16 invalidate = true, bool16 notify = true) override { Set(kSelected, invalidate, notify); }
    void Deselect(bool16 invalidate = true, bool16 notify = true) override
    {
        Set(kUnselected, invalidate, notify);
    }
    void SetMixed(bool16 invalidate = true, bool16 notify = true) override { Set(kMixed, invalidate, notify); }
    TriState GetState() const override { return fState; }

private:
    void Set(TriState state, bool invalidate, bool notify);

    TriState fState = kUnselected;
};

class StaticTextAttributes : public CLXUnknown<IStaticTextAttributes> {
public:
    using CLXUnknown::CLXUnknown;

    Alignment GetAlignment() const override { return fAlignment; }
    void SetAlignment(Alignment alignment) override { fAlignment = alignment; }
    InterfaceFontID GetFontID() const override { return fFont; }
    void SetFontID(InterfaceFontID font) override { fFont = font; }
    bool16 IsUnderlined() const override { return fUnderlined; }
    void SetUnderlined(bool16 underlined) override { fUnderlined = underlined; }

private:
    Alignment fAlignment = kAlignLeft;
    InterfaceFontID fFont = kWindowFontID;
    bool fUnderlined = false;
};

class PushButtonView : public KSControlView {
public:
    using KSControlView::KSControlView;

    void KS_Draw(ksaui::inkrig::Inkrig* canvas) const override;
};

class CheckBoxView : public KSControlView {
public:
    using KSControlView::KSControlView;

    void KS_Draw(ksaui::inkrig::Inkrig* canvas) const override;
};

class RadioButtonView : public KSControlView {
public:
    using KSControlView::KSControlView;

    void KS_Draw(ksaui::inkrig::Inkrig* canvas) const override;
};

/// Has the view paint its own looks, without its children.
void DrawLooks(KSHostedWidgetView& view, IViewPort* viewPort, HRGN updateRegion);

/// A filled box whose border shows whether the widget is enabled and has key focus.
void DrawControlBox(ksaui::inkrig::Inkrig* canvas, const IControlView* widget, const LXRect& box,
                    InterfaceColor fill);
/// The control box of the whole button, which looks pressed or not.
void DrawButtonBox(ksaui::inkrig::Inkrig* canvas, const IControlView* button, bool looksPressed);
/// The widget's text, starting at x and centred in the widget's height.
void DrawControlText(ksaui::inkrig::Inkrig* canvas, const IControlView* widget, LXReal x);
/// The widget's text, centred in the widget.
void DrawCenteredControlText(ksaui::inkrig::Inkrig* canvas, const IControlView* widget);

} // namespace standin
