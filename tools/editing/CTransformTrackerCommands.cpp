#include "tools/editing/CTransformTracker.h"

#include "platform/host/Errors.h"
#include "platform/host/layout/ItemUtils.h"
#include "platform/host/layout/LayoutData.h"
#include "platform/host/selection/SelectionUtils.h"

#include <unordered_map>

namespace {

/// Where each item stands in a list.
std::unordered_map<UID, int32> IndexesOf(const UIDList& items)
{
    std::unordered_map<UID, int32> indexes;
    for (int32 index = items.Length() - 1; index >= 0; --index)
        indexes[items[index]] = index;
    return indexes;
}

/// The layout of the front view, on whose current layer duplicates go; null without one.
InterfacePtr<ILayoutData> QueryActiveLayout()
{
    return InterfacePtr<ILayoutData>{QueryActiveContextInterface<IControlView>()};
}

ErrorCode ProcessIfAny(ICommand* command)
{
    return command ? CmdUtils::ProcessCommand(command) : kSuccess;
}

} // namespace

ErrorCode CTransformTracker::InitialCommandSequence()
{
    if (!fCommandSequence)
        fCommandSequence.reset(CmdUtils::BeginAbortableCmdSeq());
    AdjustModalCursor_();
    return kSuccess;
}

InterfacePtr<ICommand> CTransformTracker::QueryTransformCommand()
{
    if (!fTransformCommand)
        fTransformCommand = CreateTransformCommand();
    return fTransformCommand;
}

InterfacePtr<ICommand> CTransformTracker::QueryDuplicateCommand()
{
    if (fDuplicateCommand)
        return fDuplicateCommand;

    const auto selection = QueryViewSelection(fControlView);
    const auto suite = QuerySelectionInterface<ILayoutSelectionSuite>(selection);
    if (!selection || !suite)
        return nullptr;

    const auto kind = fIsPathPointsTransformation ? ILayoutSelectionSuite::kSelectedItems
                                                  : ILayoutSelectionSuite::kOutermostItems;
    fDuplicateCommand = CreateDuplicateCommand(suite->GetItemList(this, kind, kInvalidInterfaceID));
    fHasDuplicated = false;
    return fDuplicateCommand;
}

InterfacePtr<ICommand> CTransformTracker::CreateDuplicateCommand(const UIDList& items)
{
    const auto layout = QueryActiveLayout();
    IDocument* document = layout ? layout->GetDocument() : nullptr;
    if (!document)
        return nullptr;

    const UIDRef layer{GetDataBase(document), layout->GetCurrentLayerUID()};
    const auto utils = UtilsBoss::QueryUtils<IDuplicateCmdUtils>();
    if (!fIsPathPointsTransformation)
        return utils->CreateDuplicateItemsCmd(items, kZeroPoint, layer, /*select=*/true);

    const auto selected = IndexesOf(fSelectedItems);
    PathSelectionList points;
    for (int32 index = 0; index < items.Length(); ++index) {
        const auto found = selected.find(items[index]);
        if (found == selected.end())
            return nullptr;
        points.push_back({items.GetRef(index), fSelectedPoints[found->second]});
    }
    return utils->CreateDuplicatePointsCmd(items, points, fPointsToTransform, kZeroPoint, layer,
                                           /*select=*/true);
}

ErrorCode CTransformTracker::DuplicateItems_()
{
    const auto command = QueryDuplicateCommand();
    if (!command || command->IsDone())
        return kFailure;

    const UIDList originals = command->GetItemListReference();
    if (const ErrorCode error = CmdUtils::ProcessCommand(command); error != kSuccess)
        return error;

    fHasDuplicated = true;
    fItemsToTransform = command->GetItemListReference();
    TakePointsOfOriginals(originals);

    const auto transform = QueryTransformCommand();
    if (!transform)
        return kSuccess;
    transform->SetItemList(GetItemsToTransform(/*filter=*/true));
    if (fIsPathPointsTransformation) {
        if (const InterfacePtr<IPathPointData> data{transform})
            data->SetPathSelection(PairItemsWithPoints(fItemsToTransform));
    }
    return kSuccess;
}

/// The command may have left some of the selection out: each duplicate takes the points of its original.
void CTransformTracker::TakePointsOfOriginals(const UIDList& originals)
{
    const auto selected = IndexesOf(fSelectedItems);
    fPointsToTransform.clear();
    for (const UID original : originals) {
        const auto found = selected.find(original);
        fPointsToTransform.push_back(found == selected.end() ? R8Vector<PointSelector>{}
                                                             : fSelectedPoints[found->second]);
    }
    fPointsToTransform.resize(fItemsToTransform.size());
}

/// Each item with the entry of fPointsToTransform at the same place.
PathSelectionList CTransformTracker::PairItemsWithPoints(const UIDList& items) const
{
    PathSelectionList pairs;
    for (int32 index = 0; index < items.Length() && index < LengthOf(fPointsToTransform); ++index)
        pairs.push_back({items.GetRef(index), fPointsToTransform[index]});
    return pairs;
}

ErrorCode CTransformTracker::FinalCommandSequence()
{
    if (const ErrorCode error = ErrorUtils::LXGetGlobalErrorCode(); error != kSuccess)
        return error;

    if (!fCommandSequence)
        fCommandSequence.reset(CmdUtils::BeginAbortableCmdSeq());
    const auto command = QueryTransformCommand();
    const ErrorCode error = IsDuplicating() ? DuplicateAndTransform(command) : ProcessIfAny(command);
    if (error == kSuccess) {
        CmdUtils::EndCommandSequence(fCommandSequence.release());
        if (command)
            RecordTransformation_(command, fReferencePointPosition);
    } else {
        fCommandSequence.reset();
    }
    return error;
}

/// Transforms the duplicates, and selects them.
ErrorCode CTransformTracker::DuplicateAndTransform(ICommand* command)
{
    ErrorCode error = kSuccess;
    // A drag that has been held has duplicated at its steps already.
    if (!(GetTimerFlags() & kHoldTimerFlag))
        error = DuplicateItems_();
    if (error == kSuccess)
        error = ProcessIfAny(command);
    if (error != kSuccess)
        return error;

    const auto selection = QueryViewSelection(fControlView);
    const auto change = UtilsBoss::QueryUtils<ISelectionChangeUtils>();
    change->BeginChange(selection);
    error = SelectItemsToTransform_();
    change->EndChange(selection);
    return error;
}

ErrorCode CTransformTracker::SelectItemsToTransform_()
{
    const InterfacePtr<ILayoutData> layout{fControlView};
    const auto reference = UtilsBoss::QueryUtils<IReferencePointUtils>();
    const bool tracksSelection = layout && reference && !reference->IsSelectionTracking(layout);
    if (tracksSelection)
        reference->BeginSelectionTracking(layout);

    const auto selection = QueryViewSelection(fControlView);
    const UIDList items = GetItemsToTransform(/*filter=*/true);
    const auto utils = UtilsBoss::QueryUtils<ISelectionUtils>();
    if (const auto itemSelection = utils->QueryItemSelection(selection))
        itemSelection->Select(items, IItemSelection::kReplace, /*options=*/0);
    if (fIsPathPointsTransformation && LengthOf(fPointsToTransform) == items.Length()) {
        if (const auto points = utils->QueryPathPointSelection(selection))
            points->SelectPoints(PairItemsWithPoints(items), /*keepItems=*/false);
    }

    if (tracksSelection)
        reference->EndSelectionTracking(layout);
    return kSuccess;
}
