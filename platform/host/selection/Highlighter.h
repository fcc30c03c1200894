#pragma once

#include "platform/host/Geometry.h"
#include "platform/host/Unknown.h"

class IControlView;
class IGraphicsContext;
class ITextHighlightMessage;

/// What a selection manager's subject announces on kHighlightMessageProtocol.
class ISelectionHighlightMessage {
public:
    /// Null when no text selection changed.
    virtual ITextHighlightMessage* GetTextMessage() const = 0;

protected:
    ~ISelectionHighlightMessage() = default;
};

/// Shows in a view what is selected.
class ISelectionHighlighter : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x196};

    /// Draws the highlight inside the area; with null, all of it.
    virtual void HighlightSelection(IGraphicsContext* context, const LXRect* area) = 0;
    virtual void ChangeHighlighting(IControlView* view, ISelectionHighlightMessage* change) = 0;
    virtual void InvalidateSelection(IControlView* view) = 0;
};
