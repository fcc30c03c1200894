#include "core/controls/CVDEditBoxEventHandler.h"

#include "platform/host/InLineEditing.h"
#include "platform/toolkit/IControlView.h"

CVDEditBoxEventHandler::~CVDEditBoxEventHandler() = default;

CVDComboBoxEditBoxEH::~CVDComboBoxEditBoxEH() = default;

void InLineEditChildEditboxEH::PostGiveUpKeyFocus()
{
    // The end of editing removes this box.
    const auto self = Hold(this);
    CVDEditBoxEventHandler::PostGiveUpKeyFocus();

    const auto controller = QueryEnclosing<IInLineEditController>(this);
    if (controller && controller->IsBeingEdited())
        controller->StopEditing(/*commit=*/true, /*giveUpKeyFocus=*/false);
}
