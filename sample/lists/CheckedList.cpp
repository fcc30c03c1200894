/*
 * Builds the widgets of a row with a check box, fills them, and passes changes of the box on
 * together with the row that encloses it.
 */
#include "sample/lists/CheckedList.h"

#include "platform/toolkit/PanelControlData.h"

namespace sample {

void RowBoxObserver::AutoAttach()
{
    Peek<ISubject>(this)->AttachObserver(this, ITriStateControlData::kIID);
}

void RowBoxObserver::AutoDetach()
{
    Peek<ISubject>(this)->DetachObserver(this, ITriStateControlData::kIID);
}

void RowBoxObserver::Update(const ClassID& change, ISubject*, const LXIID&, void*)
{
    BoxChanged(change, QueryEnclosing<IRowWidgetNode>(this));
}

Widget CheckedRow(ClassID boxBoss, WidgetID boxID)
{
    constexpr LXReal kHeight = 20;
    const Widget box{boxBoss, boxID, {4, 0, 22, kHeight}};
    // The text begins at 26, clear of the box that ends at 22, and is bound on all sides so that
    // it grows with the row.
    const Widget text{
        .boss = kStaticTextBoss, .id = kRowTextWidgetID, .frame = {26, 0, 100, kHeight}, .binding = kBindAll};
    return {.boss = kTreeRowBoss, .frame = {0, 0, 100, kHeight}, .children = {box, text}};
}

void ShowInCheckedRow(IPanelControlData* row, const LXString& text, ITriStateControlData::TriState state)
{
    // The box is widget 0 because CheckedRow lists it first. Without notification, filling a row
    // is not mistaken for a change to pass on to BoxChanged.
    Peek<ITriStateControlData>(row->GetWidget(0))->SetState(state, /*invalidate=*/true, /*notify=*/false);
    Peek<ITextControlData>(row->FindWidget(kRowTextWidgetID))->SetString(text);
}

} // namespace sample
