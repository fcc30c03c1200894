/*
 * Finds a widget by recursive search and invalidates its view; RunTask uses the search to reach
 * the text lines below its own boss.
 */
#include "writing/view/BaseComposeTask.h"

#include "platform/host/TextLines.h"
#include "platform/toolkit/PanelControlData.h"

InterfacePtr<ILXUnknown> FindInterfaceInWidgetTree(const ILXUnknown* boss, LXIID iid)
{
    const InterfacePtr<IPanelControlData> panel{boss};
    const int32 count = panel ? panel->Length() : 0;
    for (int32 index = 0; index < count; ++index) {
        const IControlView* child = panel->GetWidget(index);
        // The child is asked before its descendants, so an outer widget wins over those nested in
        // it.
        if (InterfacePtr<ILXUnknown> found{child, iid})
            return found;
        if (auto found = FindInterfaceInWidgetTree(child, iid))
            return found;
    }
    return nullptr;
}

uint32 BaseComposeTask::RunTask(uint32, IdleTimer*)
{
    const auto lines = Typed<ITextLines>(FindInterfaceInWidgetTree(this, ITextLines::kIID));
    // Null lines give a null view, which the test below checks before it uses lines.
    const InterfacePtr<IControlView> view{lines};
    if (view && view->IsEnabled() && !lines->GetTextAreaBounds().IsEmpty())
        view->Invalidate(nullptr);
    return kEndOfTime;
}
