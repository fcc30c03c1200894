// The panel's dealings with the dialog and its style.

#include "dialogs/objectstyles/CObjStylesSubPanelsObserver.h"

#include "dialogs/objectstyles/EditedStyle.h"
#include "platform/host/ClassIDList.h"
#include "platform/host/Silenced.h"
#include "platform/host/dialogs/SelectableDialog.h"
#include "platform/toolkit/WidgetUtils.h"

namespace {

// Climbs from the panel to the dialog's switcher, through which the edited style and the any state
// list are reached.
InterfacePtr<ISelectableDialogSwitcher> QueryDialogOf(const ILXUnknown* panel)
{
    return QueryEnclosing<ISelectableDialogSwitcher>(panel);
}

// Calls the view only when its state has to change; a null view is ignored.
void EnableUnlessSo(IControlView* view, bool enable)
{
    if (!view || bool(view->IsEnabled()) == enable)
        return;
    if (enable)
        view->Enable();
    else
        view->Disable();
}

} // namespace

void CObjStylesSubPanelsObserver::InitializeData()
{
    // Lasts to the end of the method, so it covers both hooks and the enabling below.
    const Silenced silenced{this, Silenced::kAsBeforeAfterwards};
    const auto dialog = QueryDialogOf(this);
    const auto enabled = QueryEditedStyle<IEnabledCategoryList>(dialog);
    // Reset before the first hook, which therefore finds it false even in a dialog that allows the
    // any state. It is true from the second hook on.
    fAnyStateHandling = false;
    const bool isInUse = enabled && IsPanelInUse(this, *enabled);

    PrivateInitializeData();
    if (InterfacePtr<IAnyStateMode> mode{dialog}; mode && mode->Get() == kAllowsAnyState) {
        fAnyStateHandling = true;
        PrivatePostInitializeData();
    }

    // Without a category list, the panel and its heading keep the state they have.
    if (enabled) {
        EnableUnlessSo(Peek<IControlView>(this), isInUse);
        EnableUnlessSo(QueryRelatedWidget<IControlView>(this, kPanelHeadingID), isInUse);
    }
}

void CObjStylesSubPanelsObserver::SendMsgToParentSelectableDialog()
{
    // The panel's class is sent as the change and its view as the data, so the receiver can tell
    // which panel was edited.
    Broadcast(QueryDialogOf(this), GetClass(this), kPanelChangedProtocol, Peek<IControlView>(this));
}

void CObjStylesSubPanelsObserver::SetGraphicAttributeData(ILXUnknown* attribute, bool16 leaveAnyState)
{
    PutAttribute(kGraphicAttributesIID, attribute, leaveAnyState);
}

void CObjStylesSubPanelsObserver::SetXPAttributeData(ILXUnknown* attribute, bool16 leaveAnyState)
{
    PutAttribute(kTransparencyAttributesIID, attribute, leaveAnyState);
}

// Serves both setters; listIID picks the graphic or the transparency attributes.
void CObjStylesSubPanelsObserver::PutAttribute(LXIID listIID, ILXUnknown* attribute, bool leaveAnyState)
{
    const auto dialog = QueryDialogOf(this);
    if (const auto attributes = QueryEditedStyle<IStyleAttributeList>(dialog, listIID)) {
        attributes->Apply(attribute);
        // Storing it again tells the holder that its style has changed.
        const InterfacePtr<IEditedStyleHolder> holder{dialog};
        holder->Set(Hold(holder->Get().Get()));
    }

    const InterfacePtr<IClassIDList> anyState{dialog, kAnyStateListIID};
    if (!fAnyStateHandling || !leaveAnyState || !anyState)
        return;
    // A class that is not listed gives a negative position, which must not reach RemoveAt.
    if (const int32 position = anyState->GetPosition(GetClass(attribute)); position >= 0)
        anyState->RemoveAt(position);
}

// The reverse of PutAttribute, for graphic attributes.
void CObjStylesSubPanelsObserver::RemoveAttributeForAnyStateHandling(ClassID attributeClass)
{
    const auto dialog = QueryDialogOf(this);
    const InterfacePtr<IClassIDList> anyState{dialog, kAnyStateListIID};
    // Added only if absent: PutAttribute removes one entry, so a duplicate would keep the class in
    // the any state.
    if (anyState && anyState->GetPosition(attributeClass) < 0)
        anyState->Add(attributeClass, IClassIDList::kAppend);

    const auto attributes = QueryEditedStyle<IStyleAttributeList>(dialog, kGraphicAttributesIID);
    if (attributes && attributes->QueryAttribute(attributeClass, ILXUnknown::kIID))
        attributes->Remove(attributeClass);
}
