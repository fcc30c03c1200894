#include "windows/documents/WindowLists.h"

#include "platform/host/Subject.h"

namespace {

void StartWatching(const ILXUnknown* list, const ILXUnknown* member)
{
    const InterfacePtr<IObserver> observer{list};
    if (InterfacePtr<ISubject> subject{member}; subject && observer)
        subject->AttachObserver(observer, IWindow::kIID);
}

void StopWatching(const ILXUnknown* list, const ILXUnknown* member)
{
    const InterfacePtr<IObserver> observer{list};
    if (InterfacePtr<ISubject> subject{member}; subject && observer)
        subject->DetachObserver(observer, IWindow::kIID);
}

template <class Member>
void Remove(R8Vector<InterfacePtr<Member>>& members, Member* member)
{
    const int32 index = IndexIn(members, member);
    if (index == kNotFound)
        return;

    // The list must be in order again before the member can end.
    const auto leaving = std::move(members[index]);
    members.erase(members.begin() + index);
}

} // namespace

CWindowList::~CWindowList()
{
    CWindowList::CloseAll();
}

void CWindowList::AddWindow(IWindow* window)
{
    fWindows.insert(fWindows.begin(), Hold(window));
}

void CWindowList::WindowOpened(IWindow* window)
{
    if (!IsWindowInList(window))
        AddWindow(window);
    StartWatching(this, window);
    Broadcast(this, kWindowAddedMsg, kIID, window);
}

void CWindowList::WindowClosed(IWindow* window)
{
    const auto closed = Hold(window);
    if (IsWindowInList(window))
        Broadcast(this, kWindowRemovedMsg, kIID, window);
    StopWatching(this, window);
    RemoveWindow(window);
}

void CWindowList::CloseWindow(int32 index)
{
    if (!ValidateIndex(index))
        return;

    const auto command = CmdUtils::CreateCommand(kCloseWindowCmdBoss);
    if (InterfacePtr<ICommandWindowData> data{command}) {
        data->Set(fWindows[index]);
        CmdUtils::ProcessCommand(command);
    }
}

void CWindowList::CloseAll()
{
    // Counted beforehand, since a window may stay in the list.
    for (int32 remaining = WindowCount(); remaining > 0; --remaining)
        CloseWindow(0);
}

bool16 CWindowList::IsWindowInList(IWindow* window) const
{
    return IndexIn(fWindows, window) != kNotFound;
}

IWindow* CWindowList::GetNthWindow(int32 index)
{
    return ValidateIndex(index) ? fWindows[index].Get() : nullptr;
}

void CWindowList::RemoveWindow(IWindow* window)
{
    Remove(fWindows, window);
}

PresentationList::~PresentationList()
{
    PresentationList::CloseAllPresentations();
}

void PresentationList::AddPresentation(IDocumentPresentation* presentation)
{
    fPresentations.push_back(Hold(presentation));
}

void PresentationList::PresentationHasOpened(IDocumentPresentation* presentation)
{
    if (Find(presentation) == kNotFound)
        AddPresentation(presentation);
    StartWatching(this, presentation);
    Broadcast(this, kPresentationAddedMsg, kIID, presentation);
}

void PresentationList::PresentationHasClosed(IDocumentPresentation* presentation)
{
    const auto closed = Hold(presentation);
    if (Find(presentation) != kNotFound)
        Broadcast(this, kPresentationRemovedMsg, kIID, presentation);
    StopWatching(this, presentation);
    Remove(fPresentations, presentation);
}

void PresentationList::CloseNthPresentation(int32 index)
{
    IDocumentPresentation* presentation = At(index);
    if (const auto command = presentation ? presentation->CreateCloseCommand(/*allowCancel=*/true) : nullptr)
        CmdUtils::ProcessCommand(command);
}

void PresentationList::CloseAllPresentations()
{
    for (int32 remaining = Length(); remaining > 0; --remaining)
        CloseNthPresentation(0);
}

int32 PresentationList::Find(IDocumentPresentation* presentation) const
{
    return IndexIn(fPresentations, presentation);
}

IDocumentPresentation* PresentationList::At(int32 index) const
{
    return IsIndexIn(fPresentations, index) ? fPresentations[index].Get() : nullptr;
}
