/*
 * Keeps a panel for one class of rendering object in step with the graphic state of the active
 * selection. Changes come in from the selection, from the state's own subject and from the
 * swatches of its workspace, some at once and some in idle time. Most are turned into a
 * GfxStateRenderObjectChangeMsg and go through RenderingObjectChanged, which compares the current
 * class with fRenderClass and picks the hook. The state in fGraphicState is the one the observer
 * is attached to, so it is replaced together with the attachments.
 */
#include "core/selection/GraphicStateObserver.h"

#include "platform/host/ListLazyNotificationData.h"
#include "platform/host/Session.h"
#include "platform/host/swatches/Swatches.h"

namespace {

constexpr LXIID kRenderObjectProtocol = IGraphicStateRenderObjects::kIID;
// Attaching, asking and detaching must all use the same value, or the detaching would not match
// what was attached.
constexpr auto kBothWays = ISubject::kRegularAndLazy;

InterfacePtr<IGraphicStateUtils> QueryUtils()
{
    return UtilsBoss::QueryUtils<IGraphicStateUtils>();
}

InterfacePtr<ISubject> QueryWorkspaceSubject(const IGraphicStateAccessor* state)
{
    return InterfacePtr<ISubject>{InterfacePtr<IWorkspaceObject>{state}};
}

// Other types of change leave the panel as it is.
bool MayChangeRendering(const IGraphicAttrMessage& change)
{
    const auto type = change.GetType();
    return type == IGraphicAttrMessage::kRenderObjectApplied ||
           type == IGraphicAttrMessage::kAttributesApplied ||
           type == IGraphicAttrMessage::kStrokeAndFillSwapped;
}

/// A message that names no attribute may concern any.
bool MayConcern(const IGraphicAttrMessage& change, ClassID attribute)
{
    return change.Concerns(attribute) || change.GetAttribute(0) == kInvalidClass;
}

// A swatch without an ISwatchKind counts as internal to neither test, so it is left out only if it
// is a group.
bool IsInternalOrGroup(const UIDRef& swatch)
{
    const auto kind = Instantiate<ISwatchKind>(swatch);
    const auto groups = UtilsBoss::QueryUtils<ISwatchGroupUtils>();
    const bool isGroup = groups && groups->IsGroup(swatch);
    return isGroup || (kind && kind->GetKind() == ISwatchKind::kInternal);
}

} // namespace

GraphicStateObserver::GraphicStateObserver(ILXUnknown* boss) : ActiveSelectionObserver(boss, kIID) {}

GraphicStateObserver::~GraphicStateObserver() = default;

void GraphicStateObserver::AutoDetach()
{
    // The local pointer keeps the state alive while the member is replaced. The state is let go
    // before the base class detaches from the selection.
    if (const auto state = fGraphicState) {
        HandleGraphicStateChange(state, nullptr);
        fGraphicState = nullptr;
    }
    ActiveSelectionObserver::AutoDetach();
}

void GraphicStateObserver::LazyUpdate(ISubject*, const LXIID& protocol, const LazyNotificationData* data)
{
    // Without a state there is nothing to compare a late notification with.
    if (!fGraphicState)
        return;

    if (protocol == kRenderObjectProtocol)
        HandleLazyStateChange(data);
    else if (protocol == kSwatchChangeProtocol && IsSwatchChangeOfInterest(data))
        HandleSwatchChange();
}

void GraphicStateObserver::HandleSelectionChanged(const ISelectionMessage* message)
{
    // Disabling happens once, but EnableWidget(true) is repeated for each affected selection,
    // because it also passes on the classes which that selection offers.
    if (!fCurrentSelection || !fCurrentSelection->SupportsInterface(IGraphicAttributeSuite::kIID)) {
        if (fWidgetIsEnabled)
            EnableWidget(false);
    } else if (!message || message->WasSuiteAffected(IGraphicAttributeSuite::kIID)) {
        EnableWidget(true);
        HandleGraphicAttributeChanged();
    }
}

void GraphicStateObserver::HandleSelectionAttributeChanged(const ISelectionMessage* message)
{
    if (!message || !message->WasSuiteAffected(IGraphicAttributeSuite::kIID))
        return;

    const auto* change =
        static_cast<const IGraphicAttrMessage*>(message->GetSuiteBroadcastData(IGraphicAttributeSuite::kIID));
    const auto suite = QuerySuite<IGraphicAttributeSuite>();
    const auto utils = QueryUtils();
    if (!change || !MayChangeRendering(*change) || !suite || !utils)
        return;

    // Only the one of stroke and fill that the user is setting is reported. For a message that
    // names no attribute, both pass MayConcern; with the fill active, the first test then fails on
    // IsStrokeActive and the second reports the fill class.
    if (MayConcern(*change, kStrokeRenderAttribute) && utils->IsStrokeActive())
        ReportChangeOf(suite->GetStrokeRenderClass(), suite);
    else if (MayConcern(*change, kFillRenderAttribute) && utils->IsFillActive())
        ReportChangeOf(suite->GetFillRenderClass(), suite);
}

// Replaces the base class's step without calling it. Selections that share a graphic state need no
// new attachments, so the panel is just refreshed; otherwise HandleGraphicStateChange moves them
// and shows the new state.
void GraphicStateObserver::HandleActiveSelectionChanged()
{
    const auto utils = QueryUtils();
    if (!fCurrentSelection || !utils)
        return;

    const InterfacePtr<IGraphicStateAccessor> state{utils->QueryGraphicState(fCurrentSelection->GetDataBase())};
    // The copy holds the old state until its observers are detached, after fGraphicState has been
    // overwritten.
    if (const auto oldState = fGraphicState; state != oldState)
        return HandleGraphicStateChange(oldState, state);

    HandleGraphicAttributeChanged();
    EnableWidget(true);
}

void GraphicStateObserver::HandleSelectionUpdate(const ClassID& change, ISubject* subject,
                                                 const LXIID& protocol, void* changedBy)
{
    // The base class comes first, as it calls the selection hooks. The cast below holds for
    // kRenderObjectProtocol alone, so the protocol is checked before it.
    ActiveSelectionObserver::HandleSelectionUpdate(change, subject, protocol, changedBy);
    if (protocol != kRenderObjectProtocol || !changedBy)
        return;

    // A colour transformation is left to LazyUpdate, which reports it in idle time.
    if (auto* message = static_cast<Message*>(changedBy); message->kind != Message::kColorTransformationChanged)
        RenderingObjectChanged(message);
}

void GraphicStateObserver::EnableWidget(bool16 enable)
{
    fWidgetIsEnabled = enable;
    const auto utils = QueryUtils();
    if (!utils)
        return;

    // The lists are locals, so a hook that wants to keep the classes must copy them. The default
    // classes are offered both when the panel is disabled and when it is enabled without a suite.
    if (const auto suite = enable ? QuerySuite<IGraphicAttributeSuite>() : nullptr) {
        const auto offered = suite->GetOfferedRenderClasses();
        EnableRenderObject(utils->IsFillActive() ? &offered.fill : &offered.stroke);
    } else {
        const R8Vector<ClassID> defaults = utils->GetDefaultRenderClasses();
        EnableRenderObject(&defaults);
    }
}

void GraphicStateObserver::HandleGraphicAttributeChanged()
{
    const auto renderObjects = QueryRenderObjects();
    const auto suite = QuerySuite<IGraphicAttributeSuite>();
    if (!renderObjects || !suite)
        return;

    // The state is matched to the selection when its current class is the panel's own.
    // Notification is off here, since the report at the end of this method tells the panel.
    if (const auto utils = QueryUtils(); utils && renderObjects->GetCurrentClass() == fRenderClass)
        utils->SynchronizeRenderObject(fRenderClass, suite, renderObjects, /*notify=*/false);
    DropMembership(renderObjects);
    // The current class is asked for again, so that the report goes by what the synchronizing has
    // left.
    ReportChangeOf(renderObjects->GetCurrentClass(), suite);
}

// The order matters: the old state is detached first, then the new one is stored, because
// QueryRenderObjects and the code behind the hooks read fGraphicState. A null new state ends with
// the observer detached and no hook called.
void GraphicStateObserver::HandleGraphicStateChange(IGraphicStateAccessor* oldState,
                                                    IGraphicStateAccessor* newState)
{
    if (oldState)
        DetachFromState(oldState);
    fGraphicState = Hold(newState);
    if (!newState)
        return;

    AttachToState(newState);
    const auto renderObjects = QueryRenderObjects();
    const auto suite = QuerySuite<IGraphicAttributeSuite>();
    // Without render objects or a suite there is nothing to show, so the panel is disabled
    // instead.
    if (!renderObjects || !suite)
        return EnableWidget(false);

    Message message{.kind = Message::kGraphicStateChanged, .renderObjects = renderObjects, .suite = suite};
    RenderingObjectChanged(&message);
}

void GraphicStateObserver::RenderingObjectChanged(Message* message)
{
    if (!message)
        return;

    // The kind decides what data points to: a ClassID for kRenderObjectChanged, but a pointer to a
    // vector for kClassesEnabled, hence the double indirection there. A sender that sets the kind
    // must match this.
    switch (message->kind) {
    case Message::kGraphicStateChanged:
        if (message->renderObjects)
            ShowNewState(message);
        return;
    case Message::kRenderObjectChanged:
        if (message->renderObjects && message->data)
            ShowChangeOf(*static_cast<const ClassID*>(message->data), message);
        return;
    case Message::kClassesEnabled:
        if (message->data)
            EnableRenderObject(*static_cast<const R8Vector<ClassID>* const*>(message->data));
        return;
    case Message::kBlockChanged: return UpdateToBlockChange(message);
    case Message::kAllBlocksCleared: return UpdateToClearAllBlocks(message);
    case Message::kColorTransformationChanged: return;
    }
}

// These three are pure virtual but have empty bodies, so a subclass must override them and may
// still call them.
void GraphicStateObserver::UpdateToRenderObject(UID, Message*) {}

void GraphicStateObserver::UpdateToNone(UID, Message*) {}

void GraphicStateObserver::UpdateToIndeterminate(Message*) {}

InterfacePtr<IGraphicStateRenderObjects> GraphicStateObserver::QueryRenderObjects() const
{
    return QueryStateInterface<IGraphicStateRenderObjects>(fGraphicState);
}

void GraphicStateObserver::AttachToState(const IGraphicStateAccessor* state)
{
    if (const auto workspace = QueryWorkspaceSubject(state))
        workspace->AttachObserver(kBothWays, this, kSwatchChangeProtocol, GetAttachIID());

    const auto subject = QueryStateInterface<ISubject>(state);
    // The check keeps a second call from attaching twice to the same subject.
    if (subject && !subject->IsAttached(kBothWays, this, kRenderObjectProtocol, GetAttachIID()))
        subject->AttachObserver(kBothWays, this, kRenderObjectProtocol, GetAttachIID());
}

// Undoes AttachToState with the same protocols and the same ID. It works on the state it is given,
// not on fGraphicState.
void GraphicStateObserver::DetachFromState(const IGraphicStateAccessor* state)
{
    if (const auto workspace = QueryWorkspaceSubject(state))
        workspace->DetachObserver(kBothWays, this, kSwatchChangeProtocol, GetAttachIID());

    const auto subject = QueryStateInterface<ISubject>(state);
    if (subject && subject->IsAttached(kBothWays, this, kRenderObjectProtocol, GetAttachIID()))
        subject->DetachObserver(kBothWays, this, kRenderObjectProtocol, GetAttachIID());

    // The panel's class also gives up its membership in the state that is left behind.
    DropMembership(QueryStateInterface<IGraphicStateRenderObjects>(state));
}

void GraphicStateObserver::DropMembership(const IGraphicStateRenderObjects* renderObjects) const
{
    const InterfacePtr<IRenderClassMembership> membership{renderObjects};
    // The render objects are not touched until the membership has been found on them.
    if (membership && renderObjects->IsRenderObjectClass(fRenderClass))
        membership->SetMember(fRenderClass, /*isMember=*/false);
}

bool GraphicStateObserver::IsSwatchChangeOfInterest(const LazyNotificationData* data) const
{
    // Without data it is unknown which swatches changed, so the panel is refreshed.
    if (!data)
        return true;

    const auto& swatches = *static_cast<const ListLazyNotificationData<UID>*>(data);
    // With no changed swatch, a removal still counts: removed {7} gives true, and two empty lists
    // give false. Otherwise the first changed swatch decides, and an internal one or a group is
    // ignored.
    if (swatches.GetChangedItems().empty())
        return !swatches.GetRemovedItems().empty();
    return !IsInternalOrGroup({GetDataBase(fGraphicState), swatches.GetChangedItems().front()});
}

// Reports the active class as changed although the selection is the same, so that the panel shows
// the edited swatch afresh.
void GraphicStateObserver::HandleSwatchChange()
{
    const auto suite = QuerySuite<IGraphicAttributeSuite>();
    const auto utils = QueryUtils();
    if (suite && utils)
        ReportChangeOf(utils->IsStrokeActive() ? suite->GetStrokeRenderClass() : suite->GetFillRenderClass(),
                       suite);
}

void GraphicStateObserver::HandleLazyStateChange(const LazyNotificationData* data)
{
    // Under this protocol the lazy data lists kinds of message as numbers, not UIDs as for
    // swatches.
    const auto* kinds = static_cast<const ListLazyNotificationData<int32>*>(data);
    if (!kinds || kinds->GetChangedItems().empty())
        return;

    const auto renderObjects = QueryRenderObjects();
    // The message carries neither data nor suite, so just the two kinds below are passed on. A
    // hook for these must not expect a suite.
    Message message{.kind = Message::Kind{kinds->GetChangedItems().front()}, .renderObjects = renderObjects};
    if (message.kind == Message::kColorTransformationChanged)
        ColorTransformationChange(&message);
    else if (message.kind == Message::kBlockChanged)
        RenderingObjectChanged(&message);
}

void GraphicStateObserver::ReportChangeOf(ClassID renderClass, IGraphicAttributeSuite* suite)
{
    if (const auto renderObjects = QueryRenderObjects()) {
        // The message points to the parameter, which lives until the hooks have returned.
        Message message{Message::kRenderObjectChanged, &renderClass, renderObjects, suite};
        RenderingObjectChanged(&message);
    }
}

// The special classes are tested first, because they have no object of the panel's class to show.
// What remains is shown if the panel's class is current or counts as a render object class of the
// state, and deactivates the panel if not.
void GraphicStateObserver::ShowNewState(Message* message)
{
    const ClassID current = message->renderObjects->GetCurrentClass();
    if (current == kNoneRenderClass)
        ShowNone(message);
    else if (current == kIndeterminateRenderClass)
        UpdateToIndeterminate(message);
    else if (current == fRenderClass || message->renderObjects->IsRenderObjectClass(fRenderClass))
        ShowObjectOf(fRenderClass, message);
    else
        DeactivateRenderObject(message);
}

// Weighs the changed class against the current one. Take a panel for class A while B is current
// and A is not a render object class of the state: a change of B deactivates the panel, while a
// change of A calls no hook.
void GraphicStateObserver::ShowChangeOf(ClassID changedClass, Message* message)
{
    const ClassID current = message->renderObjects->GetCurrentClass();
    if (changedClass == kNoneRenderClass) {
        // A change of the "none" class matters only while nothing is painted.
        if (current == kNoneRenderClass)
            ShowNone(message);
    } else if (changedClass == kIndeterminateRenderClass) {
        UpdateToIndeterminate(message);
    } else if (current == fRenderClass) {
        // The panel's own object is shown even if the change was reported for another class.
        ShowObjectOf(fRenderClass, message);
    } else if (message->renderObjects->IsRenderObjectClass(fRenderClass)) {
        // Here the object shown is that of the changed class, which may differ from fRenderClass.
        ShowObjectOf(changedClass, message);
    } else if (changedClass != fRenderClass) {
        DeactivateRenderObject(message);
    }
}

void GraphicStateObserver::ShowObjectOf(ClassID renderClass, Message* message)
{
    const UID object = message->renderObjects->GetRenderObject(renderClass);
    // An invalid UID is treated like mixed values, so UpdateToRenderObject gets a valid one from
    // here.
    if (object == kInvalidUID || message->renderObjects->IsIndeterminate(renderClass))
        UpdateToIndeterminate(message);
    else
        UpdateToRenderObject(object, message);
}

void GraphicStateObserver::ShowNone(Message* message)
{
    UpdateToNone(message->renderObjects->GetRenderObject(kNoneRenderClass), message);
}
