/*
 * Takes one dropped swatch or colour and hands it to the subclass's ProcessSwatchDrop.
 * CouldAcceptTypes looks through the offered flavors during the drag; at the drop,
 * ProcessDragDropCommand tries to convert them in the same order, and the one that converts picks
 * the path. Swatch lists are checked for a single plain swatch both times. A library swatch is
 * first copied into the target's database inside a command sequence. GetTargetRenderingObjectUID
 * serves a swatch of another database by finding or copying its equivalent.
 */
#include "lists/dragdrop/CDDTargetSwatchFlavorHelper.h"

#include "lists/dragdrop/CDragDropTarget.h"
#include "platform/host/Commands.h"
#include "platform/host/Errors.h"
#include "platform/host/Session.h"
#include "platform/host/selection/GraphicState.h"
#include "platform/host/swatches/SwatchFlavors.h"
#include "platform/host/swatches/Swatches.h"

namespace {

constexpr ErrorCode kIncompatibleSwatchError = 2;

/// In the order in which they are looked for.
constexpr struct {
    LXFlavor flavor;
    bool isList;
} kFlavors[] = {
    {kLXSwatchesFlavor, true},     {kLXSwatchesZOrderFlavor, true}, {kLXColorFlavor, false},
    {kLXStrokeColorFlavor, false}, {kLXFillColorFlavor, false},     {kLXSwatchLibSwatchesFlavor, true},
};

InterfacePtr<ILXUnknown> QueryWorkspaceOf(IDataBase* dataBase)
{
    return UtilsBoss::QueryUtils<IGraphicStateUtils>()->QueryGraphicState(dataBase);
}

} // namespace

DragDrop::TargetResponse
CDDTargetSwatchFlavorHelper::CouldAcceptTypes(const IDragDropTarget*, DataObjectIterator* data,
                                              const IDragDropSource*,
                                              const IDragDropController* controller) const
{
    if (!data)
        return DragDrop::kWontAcceptTargetResponse;

    for (const auto [flavor, isList] : kFlavors) {
        const DataExchangeResponse offer = data->FindFlavor(flavor);
        if (!offer.accepts)
            continue;
        // A list that fails the check ends the search instead of passing on to the next flavor.
        // Two swatches offered as kLXSwatchesFlavor are therefore refused even if the same data
        // also offers kLXColorFlavor.
        if (isList && CheckForSingleSwatch(controller, flavor) != kSuccess)
            break;
        return DragDrop::TargetResponse::Accepting(offer);
    }
    return DragDrop::kWontAcceptTargetResponse;
}

ErrorCode CDDTargetSwatchFlavorHelper::ProcessDragDropCommand(IDragDropTarget* target,
                                                              IDragDropController* controller,
                                                              DragDrop::eCommandType)
{
    const auto takes = [=](LXFlavor flavor) { return controller->ConvertData(flavor, flavor) == kSuccess; };
    // Stroke and fill colours are converted to the plain colour flavor, so that one path can serve
    // all three colour flavors.
    const auto takesAsColor = [=](LXFlavor flavor) {
        return controller->ConvertData(flavor, kLXColorFlavor) == kSuccess;
    };

    // Each condition stops at the first conversion that succeeds, so no further conversion comes
    // between it and the QueryCurrentHandler of the chosen path.
    if (takes(kLXSwatchesFlavor) || takes(kLXSwatchesZOrderFlavor))
        return ProcessDragDropSwatchCommand(target, controller);
    if (takes(kLXColorFlavor) || takesAsColor(kLXStrokeColorFlavor) || takesAsColor(kLXFillColorFlavor))
        return ProcessDragDropColorObjectCommand(target, controller);
    if (takes(kLXSwatchLibSwatchesFlavor))
        return ProcessDragDropSwatchLibSwatchCommand(target, controller);
    return kFailure;
}

ErrorCode CDDTargetSwatchFlavorHelper::CheckDropSwatchesError(const IUIDListData* swatches) const
{
    // Null is tested here because the callers pass on the result of their query unchecked. A list
    // of none or of two swatches fails as well, so GetRef(0) below has exactly one swatch to refer
    // to.
    if (!swatches || swatches->Get().Length() != 1)
        return kFailure;

    const UIDRef swatch = swatches->Get().GetRef(0);
    const bool isRefused =
        IsInternalSwatch(swatch) || UtilsBoss::QueryUtils<ISwatchGroupUtils>()->IsGroup(swatch);
    return isRefused ? kFailure : kSuccess;
}

ErrorCode CDDTargetSwatchFlavorHelper::CheckForSingleSwatch(const IDragDropController* controller,
                                                            LXFlavor flavor) const
{
    return CheckDropSwatchesError(InterfacePtr<IUIDListData>{controller->QueryHandler(flavor)});
}

UIDRef CDDTargetSwatchFlavorHelper::ConvertLibSwatchToDocSwatch(IDragDropTarget* target, ILXUnknown*,
                                                                const UIDRef& swatch)
{
    // The workspace is that of the target's database, not of the swatch's, so that the copy is
    // made where the drop will use it.
    const auto workspace = QueryWorkspaceOf(GetDataBase(target));
    const auto utils = UtilsBoss::QueryUtils<ISwatchUtils>();
    const ClassID swatchClass = ClassOfSwatch(swatch);
    if (swatchClass == kColorSwatchBoss)
        return utils->CopyColor(swatch, workspace);
    if (swatchClass == kGradientSwatchBoss)
        return utils->CopyGradient(swatch, workspace);

    ErrorUtils::LXSetGlobalErrorCode(kFailure);
    return UIDRef::gNull;
}

ErrorCode CDDTargetSwatchFlavorHelper::GetTargetRenderingObjectUID(IDataBase* dataBase, const UIDRef& swatch,
                                                                   UID& counterpart)
{
    // Within one database a swatch is its own counterpart: UID 40 gives 40, with no search and no
    // copy. In another database the number 40 says nothing about this swatch, so its list must be
    // searched.
    counterpart = swatch.uid;
    if (swatch.dataBase == dataBase)
        return kSuccess;

    const InterfacePtr<ISwatchList> list{QueryWorkspaceOf(dataBase)};
    if (!list) {
        // The swatch's own UID was written above and would name something unrelated in this
        // database, so it must not be left there.
        counterpart = kInvalidUID;
        return kFailure;
    }

    const auto utils = UtilsBoss::QueryUtils<ISwatchUtils>();
    const auto copy = [&](ISwatchUtils::CopyMode mode, bool16 asUnnamed) {
        // One swatch goes in, so the first reference that comes back is its copy. An invalid UID
        // there is reported as a failure.
        counterpart = utils->CopySwatches(UIDList{swatch}, list, mode, kNullString, asUnnamed).GetRef(0).uid;
        return counterpart.IsValid() ? kSuccess : kFailure;
    };

    // An equivalent swatch is reused and nothing is copied. Without a match the copy keeps its
    // name, and when the name is taken the copy is made with kMakeNameUnique instead.
    const ISwatchUtils::Match match = utils->FindEquivalent(swatch, list);
    switch (match.kind) {
    case ISwatchUtils::kSameSwatch: counterpart = match.swatch.uid; break;
    case ISwatchUtils::kNoMatch: return copy(ISwatchUtils::kKeepName, /*asUnnamed=*/false);
    case ISwatchUtils::kNoMatchForUnnamed: return copy(ISwatchUtils::kKeepName, /*asUnnamed=*/true);
    case ISwatchUtils::kNameIsTaken: return copy(ISwatchUtils::kMakeNameUnique, /*asUnnamed=*/false);
    case ISwatchUtils::kNeedsResolving: counterpart = utils->ResolveMatch(swatch, list, match); break;
    case ISwatchUtils::kIncompatible:
        counterpart = kInvalidUID;
        ErrorUtils::LXSetGlobalErrorCode(kIncompatibleSwatchError);
        return kIncompatibleSwatchError;
    }
    return kSuccess;
}

ErrorCode CDDTargetSwatchFlavorHelper::ProcessDragDropSwatchCommand(IDragDropTarget* target,
                                                                    IDragDropController* controller)
{
    const InterfacePtr<IUIDListData> swatches{controller->QueryCurrentHandler()};
    // The acceptance test keeps no list, so the converted data is checked anew before its first
    // swatch is read.
    if (CheckDropSwatchesError(swatches) != kSuccess)
        return kFailure;

    return ProcessSwatchDrop(target, controller, controller->GetDropPoint(), swatches,
                             swatches->Get().GetRef(0));
}

ErrorCode CDDTargetSwatchFlavorHelper::ProcessDragDropColorObjectCommand(IDragDropTarget* target,
                                                                         IDragDropController* controller)
{
    const auto handler = controller->QueryCurrentHandler();
    if (!handler)
        return kFailure;

    const InterfacePtr<IUIDData> color{handler};
    // A handler that has no IUIDData, or holds an invalid reference, does not stop the drop: the
    // subclass then gets gNull for the swatch, and in the first case null data too.
    const UIDRef swatch = color && color->Get().IsValid() ? color->Get() : UIDRef::gNull;
    return ProcessSwatchDrop(target, controller, controller->GetDropPoint(), color, swatch);
}

ErrorCode CDDTargetSwatchFlavorHelper::ProcessDragDropSwatchLibSwatchCommand(IDragDropTarget* target,
                                                                             IDragDropController* controller)
{
    const InterfacePtr<IUIDListData> swatches{controller->QueryCurrentHandler()};
    if (CheckDropSwatchesError(swatches) != kSuccess)
        return kFailure;

    const POINT dropPoint = controller->GetDropPoint();
    ICommandSequence* running = controller->GetCommandSequence();
    // A sequence that the controller already runs is joined and left to its owner. One begun here
    // must also be ended or aborted here, on every way out.
    ICommandSequence* sequence = running ? running : CmdUtils::BeginAbortableCmdSeq();
    sequence->SetName(kNullString);

    // The copy is made after the sequence has begun, so that aborting the sequence takes it back.
    const UIDRef copy = ConvertLibSwatchToDocSwatch(target, swatches, swatches->Get().GetRef(0));
    const ErrorCode result =
        copy.uid.IsValid() ? ProcessSwatchDrop(target, controller, dropPoint, swatches, copy) : kFailure;
    if (running)
        return result;

    // If the copy succeeds but ProcessSwatchDrop returns kFailure, the sequence is aborted and the
    // copy goes with it. Under a running sequence the function has already returned that failure,
    // and the owner decides what becomes of the copy.
    if (result == kSuccess)
        CmdUtils::EndCommandSequence(sequence);
    else
        CmdUtils::AbortCommandSequence(sequence);
    return result;
}
