#pragma once

#include "core/plugin/Export.h"
#include "platform/host/TextLines.h"
#include "platform/host/selection/Highlighter.h"
#include "platform/host/text/StoryView.h"
#include "platform/host/text/TextSelection.h"

/// The empty range at the range's start; an empty range stays as it is.
GIZMOTRAY_EXPORT RangeData CollapseRangeToStart(RangeData range);

/// Shows a text selection in a story text view: the caret, blinking while the view has key focus, or the
/// highlighted range. On a change it draws again only the lines of a small change, and it switches the
/// window's input method on when a selection begins and off when it ends. Its boss carries the selection's
/// ITextSelectionData.
class GIZMOTRAY_EXPORT BaseTextSelectionHiliter : public CLXUnknown<ISelectionHighlighter> {
public:
    using CLXUnknown::CLXUnknown;

    /// The text lines draw the highlight themselves, whatever the area.
    void HighlightSelection(IGraphicsContext* context, const LXRect* area) override;
    void ChangeHighlighting(IControlView* view, ISelectionHighlightMessage* change) override;
    void InvalidateSelection(IControlView*) override {}
    virtual ~BaseTextSelectionHiliter();

private:
    /// Within one story, the lines of the change, and else the whole view. Answers the story's index when it
    /// was looked for.
    std::optional<int32> RedrawChange(IControlView* view, ITextLines* lines, ITextHighlightMessage* change,
                                      const ITextModel* oldModel, const ITextModel* newModel);
    /// The lines that the change touched, or the whole view when it is not small.
    void InvalidateChange(IControlView* view, ITextLines* lines, ITextHighlightMessage* change, int32 story);
    /// Shows the mark of the deleted text at the selection in the side area anew when it changed.
    void UpdateSideArea(IControlView* view, ISideAreaBounds* side, const LXRect& sideArea,
                        const Verdanta::TextRange& oldRange, const Verdanta::TextRange& newRange);
    void ActivateDeactivateIMEContext(IControlView* view, int16 activate);
};
