#pragma once

#include "platform/host/Subject.h"
#include "platform/toolkit/tree/TreeViewBases.h"
#include "sample/lists/Lists.h"

// The parts of a tree without levels, whose rows each have a check box and a text.

namespace sample {

/// Stands on the boss of a row's check box.
class RowBoxObserver : public CObserver {
public:
    using CObserver::CObserver;

    void AutoAttach() override;
    void AutoDetach() override;
    void Update(const ClassID& change, ISubject*, const LXIID&, void*) override;

    virtual void BoxChanged(const ClassID& change, IRowWidgetNode* row) = 0;
};

Widget CheckedRow(ClassID boxBoss, WidgetID boxID);
/// Tells nobody.
void ShowInCheckedRow(IPanelControlData* row, const LXString& text, ITriStateControlData::TriState state);

} // namespace sample
