#include "lists/inplace/InLineEditController.h"

#include "core/events/KeyFocusHandler.h"
#include "lists/inplace/EditWidgets.h"
#include "lists/inplace/InLineEditEventMonitor.h"
#include "platform/host/ApplicationChanges.h"
#include "platform/host/Session.h"
#include "platform/host/Subject.h"
#include "platform/host/Window.h"
#include "platform/toolkit/DropDownList.h"

using ksaui::ui::UI_NodeManager;

namespace {

/// False when the widget has key focus and won't give it up.
bool TakeKeyFocusFrom(const IControlView* widget, bool16 askFirst)
{
    const InterfacePtr<IEventHandler> handler{widget};
    const auto manager = QueryApplicationService<IKeyFocusManager>();
    return !handler || !manager || manager->GetKeyFocusHandler() != handler || manager->ClearKeyFocus(askFirst);
}

void FollowApplication(const ILXUnknown* row, bool follow)
{
    const InterfacePtr<IObserver> observer{row};
    const auto application = QueryApplicationService<ISubject>();
    if (!observer || !application)
        return;

    if (follow)
        application->AttachObserver(observer, kApplicationChangesIID);
    else
        application->DetachObserver(observer, kApplicationChangesIID);
}

void ChooseString(const IControlView* dropDown, const LXString& string)
{
    const InterfacePtr<IStringListControlData> strings{dropDown};
    const InterfacePtr<IDropDownListController> choice{dropDown};
    if (!strings || !choice)
        return;

    if (const int32 index = strings->GetIndex(string); index != choice->GetSelected())
        choice->Select(index);
}

std::optional<LXString> ChosenString(const IControlView* dropDown)
{
    const InterfacePtr<IStringListControlData> strings{dropDown};
    const InterfacePtr<IDropDownListController> choice{dropDown};
    if (!strings || !choice || choice->GetSelected() == IDropDownListController::kNoSelection)
        return std::nullopt;
    return strings->GetString(choice->GetSelected());
}

} // namespace

struct InLineEditController::PrivateImpl {
    void StopMonitoring()
    {
        UI_NodeManager* nodes = UI_NodeManager::Get(/*mayBeAbsent=*/false);
        nodes->RemoveMouseEventFilterNode(filter.get());
        nodes->RemoveKeyboardEventFilterNode(filter.get());
        monitor = nullptr;
    }

    bool16 isEditing = false;
    /// Moving key focus may ask for the edit to stop while it is stopping.
    bool16 isStopping = false;
    InterfacePtr<IEventHandler> monitor;
    std::shared_ptr<InlineEventFilteringNode> filter = std::make_shared<InlineEventFilteringNode>();
};

InLineEditController::InLineEditController(ILXUnknown* boss)
    : CLXUnknown(boss), fImpl(std::make_unique<PrivateImpl>())
{
}

InLineEditController::~InLineEditController()
{
    if (Impl().isEditing)
        Impl().StopMonitoring();
}

bool16 InLineEditController::BeginEditing()
{
    const auto self = Hold(this);
    if (!MayBeginEditing())
        return false;

    CreateEditingWidget();
    const EditWidgets widgets{this};
    if (!widgets.staticText || !widgets.editor)
        return false;

    BeginEditing_SyncToWidget(widgets.staticText, widgets.editor);
    widgets.staticText->Hide();
    widgets.ShowEditor(/*show=*/true);
    GiveKeyFocusTo(widgets.editor);
    if (InterfacePtr<IEditBoxAttributes> box{widgets.editor})
        box->SelectRange(0, IEditBoxAttributes::kEndOfText);

    SetEditState(/*editing=*/true);
    FollowApplication(this, /*follow=*/true);
    Broadcast(this, kInLineEditBeganMsg, kIID);
    return true;
}

bool16 InLineEditController::StopEditing(bool16 commit, bool16 giveUpKeyFocus)
{
    if (!Impl().isEditing || Impl().isStopping)
        return false;

    // The monitor may hold the last reference to the row.
    const auto self = Hold(this);
    const EditWidgets widgets{this};

    Impl().isStopping = true;
    const bool mayStop = !giveUpKeyFocus || TakeKeyFocusFrom(widgets.FindTypingTarget(), /*askFirst=*/commit);
    if (mayStop)
        SetEditState(/*editing=*/false);
    Impl().isStopping = false;
    if (!mayStop)
        return false;

    if (commit && widgets.staticText && widgets.editor)
        StopEditing_SyncToWidget(widgets.staticText, widgets.editor);
    widgets.ShowEditor(/*show=*/false);
    if (widgets.staticText) {
        widgets.staticText->Show();
        widgets.staticText->ForceRedraw(nullptr, /*onlyIfVisible=*/false);
    }
    RemoveEditingWidget();

    FollowApplication(this, /*follow=*/false);
    Broadcast(this, kInLineEditEndedMsg, kIID);
    return true;
}

bool16 InLineEditController::IsBeingEdited() const
{
    return Impl().isEditing;
}

void InLineEditController::SyncFilteringNode()
{
    UI_NodeManager* nodes = UI_NodeManager::Get(/*mayBeAbsent=*/false);
    InlineEventFilteringNode* filter = Impl().filter.get();
    if (!nodes->IsKeyBoardEventFilterNodePresent(filter))
        return;

    nodes->RemoveKeyboardEventFilterNode(filter);
    nodes->AddKeyboardEventFilterNode(filter);
}

void InLineEditController::SetEditState(bool16 editing)
{
    PrivateImpl& state = Impl();
    state.isEditing = editing;
    if (!editing)
        return state.StopMonitoring();

    state.monitor = CreateObject<IEventHandler>(GetInLineEditEventMonitor());
    if (state.monitor)
        state.monitor->SetView(Peek<IControlView>(this));
    state.filter->SetEventHandler(state.monitor);

    UI_NodeManager* nodes = UI_NodeManager::Get(/*mayBeAbsent=*/false);
    nodes->AddMouseEventFilterNode(state.filter.get());
    nodes->AddKeyboardEventFilterNode(state.filter.get());
}

void InLineEditController::BeginEditing_SyncToWidget(IControlView*, IControlView* editWidget)
{
    const LXString text = Peek<ITextControlData>(this)->GetString();
    if (EditWidgets{this}.type == kInLineDropDownList)
        ChooseString(editWidget, text);
    else if (InterfacePtr<ITextControlData> entry{editWidget})
        entry->SetString(text);
}

void InLineEditController::StopEditing_SyncToWidget(IControlView*, IControlView* editWidget)
{
    const InterfacePtr<ITextControlData> row{this};
    LXString before = row->GetString();

    std::optional<LXString> after;
    if (EditWidgets{this}.type == kInLineDropDownList) {
        after = ChosenString(editWidget);
    } else if (InterfacePtr<ITextControlData> entry{editWidget}) {
        before.Translate();
        after = entry->GetString();
    }
    if (after && *after != before)
        row->SetString(*after);
}

bool InLineEditController::MayBeginEditing() const
{
    const InterfacePtr<IInLineEditEditingAttributes> attributes{this};
    if (Impl().isEditing || !attributes || !attributes->IsEditable())
        return false;
    if (HasInterface(this, IWidgetParent::kIID) && !QueryEnclosing<IWindow>(this))
        return false;

    const auto manager = QueryApplicationService<IKeyFocusManager>();
    return !manager || manager->CanGiveUpKeyFocus();
}
