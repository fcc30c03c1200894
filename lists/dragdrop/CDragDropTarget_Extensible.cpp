/*
 * Lets registered flavor helpers decide what a target accepts and carry out the drop.
 * HandleCouldAcceptTypes collects the accepting helpers, and the winner becomes the active helper.
 * Entering, moving, leaving and dropping then go to that helper, though feedback does so only if
 * it tracks the drag. If no helper accepts, the target's own test from the base class is used.
 * Each new acceptance test clears the active helper, so the choice lasts only until the next one.
 */
#include "lists/dragdrop/CDragDropTarget_Extensible.h"

#include "platform/host/ServiceRegistry.h"
#include "platform/host/Session.h"

using DragDrop::TargetResponse;

namespace {

/// The best helper of one type so far. Without one, the response refuses and has the priority 0.
struct Candidate {
    void Consider(const Candidate& other)
    {
        // The first candidate is taken even with priority 0, and a later one needs a strictly
        // higher priority. With priorities 3, 5 and 5 in turn, the second candidate stays.
        if (!helper || other.response.priority > response.priority)
            *this = other;
    }

    InterfacePtr<IDragDropTargetFlavorHelper> helper;
    TargetResponse response;
};

struct Candidates {
    void Consider(const Candidate& candidate)
    {
        // The candidate must have a helper, which holds for the accepting ones that
        // Delegate_CouldAcceptTypes passes in.
        switch (candidate.helper->GetHelperType()) {
        case DragDrop::kOrdinaryHelper: return ordinary.Consider(candidate);
        case DragDrop::kPreferredHelper: return preferred.Consider(candidate);
        case DragDrop::kOverridingHelper: return overriding.Consider(candidate);
        }
    }

    const Candidate& Winner() const
    {
        // An overriding helper wins whatever the priorities of the others.
        if (overriding.helper)
            return overriding;
        // The preferred helper must have the higher priority: 5 beats an ordinary 4, but at 4
        // against 4 the ordinary one wins. When neither type has a candidate, this answers the
        // empty ordinary one, whose null helper the caller must test for.
        return preferred.response.priority > ordinary.response.priority ? preferred : ordinary;
    }

    Candidate ordinary;
    Candidate preferred;
    Candidate overriding;
};

} // namespace

TargetResponse CDragDropTarget_Extensible::HandleCouldAcceptTypes(DataObjectIterator* data,
                                                                  const IDragDropSource* source,
                                                                  const IDragDropController* controller)
{
    PrepareTargetForDrag();
    // The veto is consulted before the helpers, so none of them is asked about a drop that is
    // refused anyway.
    if (!IsTargetModifiable() || IsVetoed(data, source))
        return GetCachedResponse() = DragDrop::kWontAcceptTargetResponse;

    if (const TargetResponse response = Delegate_CouldAcceptTypes(data, source, controller); response.accepts)
        return GetCachedResponse() = response;
    // The base class runs the whole test again, including the preparation and the veto, this time
    // with the target's own CouldAcceptTypes. The active helper is null from here on, so the
    // ProcessDragDropCommand of this class would fail; a target that accepts data itself must
    // override it.
    return CDragDropTarget::HandleCouldAcceptTypes(data, source, controller);
}

void CDragDropTarget_Extensible::HandleDoDragEnter()
{
    const auto controller = QuerySessionService<IDragDropController>();
    // The preflight comes before the feedback, and its answer is kept for the drop: after a
    // refusal the drag is still shown, but ProcessDragDropCommand fails.
    SetCanHandleDragData(HandleDoDragEnter_PreflightDragData(controller));

    // A tracking helper takes the place of the target's own feedback, and may call back to the
    // target's DoDragEnter for it. The callbacks are told in either case.
    if (const auto helper = QueryTrackingHelper())
        helper->DoDragEnter(this);
    else
        DoDragEnter();
    NotifyTargetCallbacks(IDropTargetCallback::kEntered, kZeroPoint);
}

void CDragDropTarget_Extensible::HandleDoDragWithin(const LXPoint& point)
{
    if (const auto helper = QueryTrackingHelper())
        helper->DoDragWithin(this, point);
    else
        DoDragWithin(point);
    NotifyTargetCallbacks(IDropTargetCallback::kWithin, point);
}

void CDragDropTarget_Extensible::HandleDoDragLeave()
{
    if (const auto helper = QueryTrackingHelper())
        helper->DoDragLeave(this);
    else
        DoDragLeave();
    NotifyTargetCallbacks(IDropTargetCallback::kLeft, kZeroPoint);
}

ErrorCode CDragDropTarget_Extensible::HandleProcessDragDropCommand(IDragDropController* controller,
                                                                   DragDrop::eCommandType type)
{
    return ProcessDragDropCommand(controller, type);
}

ErrorCode CDragDropTarget_Extensible::ProcessDragDropCommand(IDragDropController* controller,
                                                             DragDrop::eCommandType type)
{
    const auto helper = QueryActiveFlavorHelper();
    // Both are needed: a helper chosen by the acceptance test, and a preflight that did not refuse
    // the data.
    return helper && CanHandleDragData() ? helper->ProcessDragDropCommand(this, controller, type) : kFailure;
}

void CDragDropTarget_Extensible::PrepareTargetForDrag()
{
    // This also resets fCanHandleDragData, so that neither the helper nor the preflight answer of
    // an earlier test can reach the next drop.
    SetActiveFlavorHelper(nullptr);
}

LXRect CDragDropTarget_Extensible::HandleGetDragDataBounds()
{
    // Whoever gives the feedback also supplies the bounds that the callbacks receive.
    const auto helper = QueryTrackingHelper();
    return helper ? helper->GetDragDataBounds() : GetDragDataBounds();
}

bool16 CDragDropTarget_Extensible::HandleDoDragEnter_PreflightDragData(IDragDropController* controller)
{
    const auto helper = QueryActiveFlavorHelper();
    return helper ? helper->DoDragEnter_PreflightDragData(this, controller)
                  : DoDragEnter_PreflightDragData(controller);
}

TargetResponse CDragDropTarget_Extensible::Delegate_CouldAcceptTypes(DataObjectIterator* data,
                                                                     const IDragDropSource* source,
                                                                     const IDragDropController* controller)
{
    Candidates candidates;
    // Every provider is asked, even after an overriding one has accepted, because a later one of
    // the same type may have a higher priority.
    for (const auto& helper : ProvidersOf<IDragDropTargetFlavorHelper>(GetFlavorHelperServiceID())) {
        const TargetResponse response = helper->HandleCouldAcceptTypes(this, data, source, controller);
        if (response.accepts)
            candidates.Consider({helper, response});
    }
    // A best overriding candidate with exactly kBlockingPriority shuts out all helpers, and none
    // becomes active. HandleCouldAcceptTypes then still asks the target itself.
    if (candidates.overriding.response.priority == kBlockingPriority)
        return DragDrop::kWontAcceptTargetResponse;

    const Candidate& winner = candidates.Winner();
    if (!winner.helper)
        return DragDrop::kInvalidTargetResponse;

    // The helper is made active only once it has won, so helpers that are merely asked leave the
    // target's state alone.
    SetActiveFlavorHelper(winner.helper);
    return winner.response;
}

void CDragDropTarget_Extensible::SetActiveFlavorHelper(IDragDropTargetFlavorHelper* helper)
{
    fActiveHelper = Hold(helper);
    // Having a helper counts as being able to handle the data until the preflight on entering
    // gives its own answer.
    fCanHandleDragData = helper != nullptr;
}

InterfacePtr<IDragDropTargetFlavorHelper> CDragDropTarget_Extensible::QueryTrackingHelper() const
{
    // Null covers both no active helper and one that leaves tracking to the target; the callers
    // then use the target's own feedback.
    return fActiveHelper && fActiveHelper->HelperWillDoDragTracking() ? fActiveHelper : nullptr;
}
