#pragma once

#include "platform/host/InLineEditing.h"
#include "platform/host/KeyFocus.h"
#include "platform/toolkit/EditBoxData.h"
#include "platform/toolkit/PanelControlData.h"

/// The widgets with which a row is edited, as they are found just now. Any of them may be missing.
struct EditWidgets {
    explicit EditWidgets(const ILXUnknown* row);

    /// Whether the type of editor comes with an associated widget, such as a nudge button.
    bool MayHaveAssociate() const { return type == kInLineEditBox || type == kInLineNudgeEditBox; }
    /// The editor, or the edit box inside a compound one.
    IControlView* FindTypingTarget() const;
    /// The part of the editor whose list drops down; null for a type that has none.
    IControlView* FindDropDown() const;
    /// The editor goes with its associate.
    void ShowEditor(bool show) const;

    InLineEditWidgetType type = kInLineEditBox;
    InterfacePtr<IControlView> staticText;
    InterfacePtr<IControlView> editor;
    InterfacePtr<IControlView> associate;
};
