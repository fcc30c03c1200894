#pragma once

#include "core/plugin/Export.h"
#include "platform/host/Subject.h"
#include "platform/toolkit/Views.h"

/// The view of a row that can be edited in place. It makes its own static text, and discards an edit when
/// the row stops showing.
class GIZMOTRAY_EXPORT InLineEditView : public KSPanelView {
public:
    using KSPanelView::KSPanelView;

    /// Reading adds the static text: a plain one, or what the boss's IStaticTextChildResource names.
    void ReadWrite(ILXStream* stream, ImplementationID id) override;
    void WindowHidden() override;
    void WindowChanged() override { KSPanelView::WindowChanged(); }
    void ParentPurged() override;

protected:
    /// Called once the static text is there.
    void CommonInit();

private:
    void AddStaticText();
};

/// Ends the editing of its row when the application moves on: a pop-up menu commits it, all else discards it.
class GIZMOTRAY_EXPORT InLineEditObserver : public CObserver {
public:
    explicit InLineEditObserver(ILXUnknown* boss) : CObserver(boss) {}

    void Update(const ClassID& change, ISubject* subject, const LXIID& protocol, void* changedBy) override;
    /// Follows the menus. The controller attaches it to the application for the length of an edit.
    void AutoAttach() override;
    void AutoDetach() override;
};
