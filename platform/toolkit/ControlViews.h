#pragma once

#include "platform/toolkit/Views.h"

// The toolkit's further views, and what they ask of their bosses.

/// A static text whose subclass draws it.
class KSOwnerDrawnStaticTextView : public KSAbstractStaticTextView {
public:
    using KSAbstractStaticTextView::KSAbstractStaticTextView;
};

/// The boss's text, in the lines that its IStaticTextLineBreaker finds.
class KSStaticMultiLineTextView : public KSAbstractStaticTextView {
public:
    using KSAbstractStaticTextView::KSAbstractStaticTextView;

    void KS_Draw(ksaui::inkrig::Inkrig* canvas) const override;
};

/// The view's PNG resource, centred.
class KSIconSuiteButtonView : public KSControlView {
public:
    using KSControlView::KSControlView;

    void Draw(IViewPort* viewPort, HRGN updateRegion) override;
    void KS_Draw(ksaui::inkrig::Inkrig* canvas) const override;

protected:
    /// The last chance to choose another resource before a Draw.
    virtual void PreDrawDoIconChange() {}
    /// Whether a box is drawn around the icon just now.
    virtual bool16 ShouldDisplayContainer() const { return true; }
};

/// An icon button that shows its box only while it is pressed.
class KSRollOverIconButtonView : public KSIconSuiteButtonView {
public:
    using KSIconSuiteButtonView::KSIconSuiteButtonView;

protected:
    bool16 ShouldDisplayContainer() const override;

    /// Whether it also shows its box for as long as it is selected.
    bool16 fShowsSelection = false;
};

/// The panel around an edit box and the arrow of its list.
class KSComboBoxView : public KSPanelView {
public:
    using KSPanelView::KSPanelView;
};

/// The root panel of a palette.
class KSPalettePanelView : public KSErasablePanelView {
public:
    using KSErasablePanelView::KSErasablePanelView;
};

/// A panel whose subclass adds to Draw, through a graphics port. This one draws the background and the
/// children.
class RVXDrawnPanelView : public KSErasablePanelView {
public:
    using KSErasablePanelView::KSErasablePanelView;
};

/// The cells of a grid panel.
class IGridCellAttributes : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x620};

    virtual LXPoint GetCellSize() const = 0;
    /// Between columns and between rows alike.
    virtual LXReal GetCellSpacing() const = 0;

    /// From one cell to the next.
    LXPoint GetPitch() const { return GetCellSize() + LXPoint{GetCellSpacing(), GetCellSpacing()}; }
};

/// Leads to another object: from a place in the toolbox, to the further tools that hide behind it.
class ILinkedObject : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x60D};

    virtual bool16 HasLinkedObject() const = 0;
    virtual InterfacePtr<ILXUnknown> QueryLinkedObject() const = 0;
};

/// On a drop-down list whose items are widgets: tells the list about them.
class IOwnerDrawItem : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("IOwnerDrawItem");

    virtual void MeasureItem(int32 index, uint16& width, uint16& height) const = 0;
    virtual bool16 IsItemEnabled(int32 index) const = 0;
    /// Whether the item is being drawn in the closed widget, and not in its open list.
    virtual bool16 IsItemBeingDrawnInsideWidget() const = 0;
    virtual void MeasureItemHeight(int32 index, uint16& height) const = 0;
};

class IDrawnItemFlag : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x68A};

    virtual bool16 IsDrawingOpenList() const = 0;
};
