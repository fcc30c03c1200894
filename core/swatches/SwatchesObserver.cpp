#include "core/swatches/SwatchesObserver.h"

#include "platform/host/Commands.h"
#include "platform/host/Events.h"
#include "platform/host/Session.h"
#include "platform/host/swatches/SwatchWidgets.h"
#include "platform/host/swatches/Swatches.h"
#include "platform/toolkit/tree/TreeView.h"

namespace {

bool IsRepeatedChoice(ClassID change)
{
    return change == kListRowChosenAgainMsg || change == kSwatchChosenAgainMsg;
}

bool IsChoiceByUser(ClassID change)
{
    return change == kListSelectionChangedByUserMsg || change == kSwatchSelectionChangedByUserMsg ||
           IsRepeatedChoice(change);
}

bool IsSelectionMessage(ClassID change)
{
    return change == kListSelectionChangedMsg || change == kSwatchSelectionChangedMsg || IsChoiceByUser(change);
}

bool NeedsEnabledRow(ClassID change)
{
    return IsChoiceByUser(change) || change == kListDragBeginsMsg || change == kSwatchDragBeginsMsg;
}

UIDRef SwatchOfRow(const IControlView* row)
{
    if (InterfacePtr<IRowReferenceData> reference{row})
        return reference->Get();
    const InterfacePtr<IRowRenderObjectData> renderObject{row};
    return renderObject ? renderObject->Get() : UIDRef::gNull;
}

/// With Alt a swatch goes into one block only, unless it is one of these.
bool ClearsBlocksDespiteAlt(const UIDRef& swatch, ClassID currentClass)
{
    const ClassID swatchClass = ClassOfSwatch(swatch);
    if (swatchClass == currentClass || swatchClass == kNoneRenderClass)
        return true;

    const auto list = UtilsBoss::QueryUtils<ISwatchUtils>()->QuerySwatchList(swatch.dataBase);
    if (swatchClass == kColorSwatchBoss && list && list->GetPaperSwatch() == swatch.uid)
        return true;

    const auto kind = UtilsBoss::QueryUtils<ISwatchKindUtils>()->QueryKind(swatch);
    return kind && kind->GetKind() == ISwatchKind::kCoversAllBlocks;
}

bool ShowsOneObject(const IGraphicStateRenderObjects* state)
{
    const ClassID current = state->GetCurrentClass();
    return current != kNoneRenderClass && current != kIndeterminateRenderClass &&
           !state->IsIndeterminate(current);
}

} // namespace

void SwatchesObserver::Update(const ClassID& change, ISubject*, const LXIID&, void* changedBy)
{
    if (!IsSelectionMessage(change))
        return;

    const InterfacePtr<IGraphicStateAccessor> accessor{
        UtilsBoss::QueryUtils<IGraphicStateUtils>()->QueryActiveGraphicState()};
    const auto state = QueryStateInterface<IGraphicStateRenderObjects>(accessor);
    const auto selected = QueryEnclosing<ISelectedUIDListData>(this);
    const auto applies = QueryEnclosing<ISwatchApplySwitch>(this);
    if (!UpdateSwatchesUIDData(state, change) || !state || !selected || !applies || !applies->Get())
        return;

    const UIDList swatches = selected->Get();
    const bool onlyRecords = changedBy && *static_cast<const bool16*>(changedBy);
    if (swatches.Length() != 1 || onlyRecords)
        return;

    const CmdUtils::SequenceContext sequence{"Swatch"};
    ProcessGraphicStateChanges(state, swatches.GetRef(0), change);
}

void SwatchesObserver::AutoAttach()
{
    if (InterfacePtr<ISubject> subject{this})
        subject->AttachObserver(ISubject::kRegular, this, fProtocol, fObserverIID);
}

void SwatchesObserver::AutoDetach()
{
    if (InterfacePtr<ISubject> subject{this})
        subject->DetachObserver(ISubject::kRegular, this, fProtocol, fObserverIID);
}

bool16 SwatchesObserver::UpdateSwatchesUIDData(IGraphicStateRenderObjects*, const ClassID& change)
{
    R8Vector<int32> indexes;
    Peek<IListBoxController>(this)->GetSelected(indexes);
    const IViewListBoxControlData& rows = *Peek<IViewListBoxControlData>(this);
    const IControlView* first = indexes.empty() ? nullptr : rows[indexes.front()];

    UIDList swatches{SwatchOfRow(first).dataBase};
    if (swatches.GetDataBase()) {
        if (NeedsEnabledRow(change) && !first->IsEnabled())
            return false;
        for (int32 index : indexes)
            swatches.push_back(SwatchOfRow(rows[index]).uid);
    } else if (GetClass(first) == kNoSwatchRowBoss) {
        const auto list = UtilsBoss::QueryUtils<ISwatchUtils>()->QuerySwatchList(nullptr);
        swatches = UIDList{GetDataBase(list), {kInvalidUID}};
    }

    if (const auto selected = QueryEnclosing<ISelectedUIDListData>(this))
        selected->Set(swatches);
    return true;
}

bool16 SwatchesObserver::UpdateRenderObject(IGraphicStateRenderObjects* state, ClassID swatchClass, UID swatch,
                                            UID previous)
{
    if (state->SetRenderObject(swatchClass, swatch, /*makeCurrent=*/true) != kSuccess)
        return false;

    ApplyRenderObjectAttributes(GetDataBase(state), swatch, previous, /*isRepeat=*/false);
    return true;
}

bool16 SwatchesObserver::ApplyRenderObjectAttributes(IDataBase* dataBase, UID swatch, UID previous,
                                                     bool16 isRepeat)
{
    const auto applier = Instantiate<ISwatchAttributeApplier>({dataBase, swatch});
    if (!applier)
        return false;

    applier->Apply(previous, UtilsBoss::QueryUtils<IGraphicStateUtils>()->AffectsText(), isRepeat);
    return true;
}

bool16 SwatchesObserver::ProcessGraphicStateChanges(IGraphicStateRenderObjects* state, const UIDRef& swatch,
                                                    const ClassID& change)
{
    const ClassID swatchClass = ClassOfSwatch(swatch);
    if (swatchClass == kSwatchGroupBoss || (swatchClass == kColorSwatchBoss && IsInternalSwatch(swatch)))
        return false;

    const bool cleared = ClearEveryBlock(state, swatch, change);
    const bool changed = HandleRenderObjectChanged(state, swatch, change);
    return cleared || changed;
}

bool16 SwatchesObserver::ClearEveryBlock(IGraphicStateRenderObjects* state, const UIDRef& swatch,
                                         const ClassID& change)
{
    const ClassID currentClass = state->GetCurrentClass();
    if (!IsSelectionMessage(change) ||
        (IsOptionAltKeyPressed() && !ClearsBlocksDespiteAlt(swatch, currentClass)))
        return false;
    if (state->GetRenderObject(currentClass) == swatch.uid)
        return false;

    const auto command = CmdUtils::CreateCommand(kClearAllBlocksCommand);
    if (!command)
        return false;

    Peek<IUIDData>(command)->Set(GetUIDRef(state));
    return CmdUtils::ProcessCommand(command) == kSuccess;
}

bool16 SwatchesObserver::HandleRenderObjectChanged(IGraphicStateRenderObjects* state, const UIDRef& swatch,
                                                   const ClassID& change)
{
    if (swatch == UIDRef::gNull)
        return false;

    const ClassID swatchClass = ClassOfSwatch(swatch);
    const UID previous = state->GetRenderObject(
        state->IsRenderObjectClass(swatchClass) ? swatchClass : state->GetCurrentClass());
    if (previous != swatch.uid || !ShowsOneObject(state))
        return UpdateRenderObject(state, swatchClass, swatch.uid, previous);

    return IsRepeatedChoice(change) &&
           ApplyRenderObjectAttributes(swatch.dataBase, swatch.uid, swatch.uid, /*isRepeat=*/true);
}
