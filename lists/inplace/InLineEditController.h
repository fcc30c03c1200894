#pragma once

#include "core/plugin/Export.h"
#include "platform/host/InLineEditing.h"

#include <memory>

class IControlView;

/// Edits the text of a row in place: it swaps the row's static text for its edit widget, and has a monitor
/// look at every event until one of them ends the edit.
///
/// Its boss is the row, which also has the text, the edit attributes and an InLineEditObserver.
class GIZMOTRAY_EXPORT InLineEditController : public CLXUnknown<IInLineEditController> {
public:
    explicit InLineEditController(ILXUnknown* boss);

    bool16 BeginEditing() override;
    bool16 StopEditing(bool16 commit, bool16 giveUpKeyFocus) override;
    bool16 IsBeingEdited() const override;
    void SyncFilteringNode() override;

protected:
    /// Records whether the row is being edited, and starts or ends the monitoring of events.
    virtual void SetEditState(bool16 editing);
    /// For a row that has its edit widget only while it is edited: called before the widget is looked for,
    /// and after it has been hidden.
    virtual void CreateEditingWidget() {}
    virtual void RemoveEditingWidget() {}
    /// Copies the row's text into the edit widget.
    virtual void BeginEditing_SyncToWidget(IControlView* staticText, IControlView* editWidget);
    /// Copies the edited text back, if it differs. Called only on a commit.
    virtual void StopEditing_SyncToWidget(IControlView* staticText, IControlView* editWidget);
    /// The boss class whose IEventHandler is the monitor.
    virtual ClassID GetInLineEditEventMonitor() const { return kInLineEditEventMonitorBoss; }

public:
    virtual ~InLineEditController();

private:
    struct PrivateImpl;

    PrivateImpl& Impl() const { return *fImpl; }
    bool MayBeginEditing() const;

    std::unique_ptr<PrivateImpl> fImpl;
};
