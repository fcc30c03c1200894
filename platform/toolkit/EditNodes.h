#pragma once

#include "platform/toolkit/Nodes.h"

// The nodes of those widgets that have a part which the system draws.

namespace ksaui::controls {

/// The node of an edit box.
class UI_TextEdit : public ui::UI_SubView {
public:
    using UI_SubView::UI_SubView;

    /// The system's own control inside the field; null when there is none.
    virtual ui::UI_Node* UI_GetFirstChild() const = 0;
};

} // namespace ksaui::controls

/// The node of a drop-down list that draws its own rows.
class KSOwnerDropDownList : public ksaui::ui::UI_SubView {
public:
    using UI_SubView::UI_SubView;

    virtual bool IsListOpen() const = 0;
    /// With accept, the hilited row becomes the selected one.
    virtual void CloseList(bool accept, bool byPointer) = 0;
};
