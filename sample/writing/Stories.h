#pragma once

#include "platform/host/Document.h"
#include "platform/host/text/StoryView.h"
#include "platform/toolkit/IControlView.h"
#include "standin/host/text/StoryView.h"
#include "standin/host/text/TextSelection.h"

#include <vector>

namespace sample {

/// A document whose stories a story view shows in a window of its own, whose selection is the active one. The
/// first story has a heading when it is given one. The view stands at the origin in its window.
struct StoryWindow {
    explicit StoryWindow(const std::vector<WideString>& texts, const LXPoint& size = {400, 200},
                         const WideString& firstHeading = {}, POINT position = {100, 100},
                         const LXPoint& origin = kZeroPoint);

    /// The text of a story, and the text selection of the view.
    WideString TextOf(int32 story = 0) const;
    standin::Story* StoryAt(int32 story = 0) const;
    standin::TextSelectionData* Selection() const;
    /// Where a text index of the current story lies, in the view's content: on the line's middle.
    LXPoint PointAt(int32 index) const;

    IDocument* document;
    std::vector<UIDRef> stories;
    IControlView* view;
    standin::StoryLines* lines;
};

/// Gives the stand-in's story views their text selection and the window its input-method context.
void DefineStories();

} // namespace sample
