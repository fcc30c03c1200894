/*
 * Gives an editable row its static text when it is read, and ends a running edit when the row or
 * the application moves on. The view reacts to being hidden or purged, the observer to messages;
 * both end the edit through the same helper, which does nothing for a row that isn't being edited.
 */
#include "lists/inplace/InLineEditView.h"

#include "platform/host/InLineEditing.h"
#include "platform/host/PopupMenus.h"
#include "platform/host/Stream.h"
#include "platform/toolkit/PanelControlData.h"
#include "platform/toolkit/TextControlData.h"

namespace {

constexpr StaticTextChild kPlainStaticText{kStaticTextBoss, 0x65};

void StopAnyEdit(const ILXUnknown* row, bool16 commit)
{
    if (InterfacePtr<IInLineEditController> controller{row}; controller && controller->IsBeingEdited())
        controller->StopEditing(commit, /*giveUpKeyFocus=*/true);
}

} // namespace

void InLineEditView::ReadWrite(ILXStream* stream, ImplementationID id)
{
    KSPanelView::ReadWrite(stream, id);
    if (!stream->IsReading())
        return;

    // Comes after the base class has read, since the text takes its size from this view's frame.
    AddStaticText();
    CommonInit();
}

void InLineEditView::WindowHidden()
{
    // Ending the edit may release the row, so it is held until the base class has finished.
    const auto self = Hold(this);
    StopAnyEdit(this, /*commit=*/false);
    KSPanelView::WindowHidden();
}

void InLineEditView::ParentPurged()
{
    const auto self = Hold(this);
    StopAnyEdit(this, /*commit=*/false);
    KSPanelView::ParentPurged();
}

void InLineEditView::CommonInit()
{
    const auto object = QueryApplicationService<ILXUnknown>(kApplicationHandedObjectIID);
    if (InterfacePtr<IHandedObjectSetter> receiver{this}; receiver && object)
        receiver->Set(object);
}

void InLineEditView::AddStaticText()
{
    const InterfacePtr<IStaticTextChildResource> resource{this};
    const StaticTextChild child = resource ? resource->Get() : kPlainStaticText;
    const auto text = CreateObject<IControlView>(child.boss);
    const InterfacePtr<IPanelControlData> panel{this};
    if (!text || !panel)
        return;

    // The text fills the row and follows its size. The click handlers find it by this widget ID.
    text->Init(kInLineStaticTextWidgetID, GetLocalFrame(), child.rsrcID);
    text->SetFrameBinding(kBindAll);
    panel->AddWidget(text);
}

void InLineEditObserver::Update(const ClassID& change, ISubject*, const LXIID&, void*)
{
    // Messages that are neither this one nor in the discarding list leave the edit running.
    if (change == kPopupMenuOpensMsg)
        StopAnyEdit(this, /*commit=*/true);
    else if (std::ranges::count(kEditDiscardingMsgs, change) > 0)
        StopAnyEdit(this, /*commit=*/false);
}

void InLineEditObserver::AutoAttach()
{
    CObserver::AutoAttach();
    if (InterfacePtr<ISubject> menus{QueryPopupMenuManager()})
        menus->AttachObserver(this, IPopupMenuManager::kIID);
}

void InLineEditObserver::AutoDetach()
{
    CObserver::AutoDetach();
    // Must name the same subject and protocol as AutoAttach, or the observer would stay attached
    // to the menus.
    if (InterfacePtr<ISubject> menus{QueryPopupMenuManager()})
        menus->DetachObserver(this, IPopupMenuManager::kIID);
}
