#pragma once

#include "core/plugin/Export.h"
#include "platform/host/WindowList.h"
#include "platform/host/documents/Presentations.h"

// Both lists hold their members, announce on their own boss's subject when one has opened or closed, and
// meanwhile keep their boss's IObserver attached to the member for the protocol IWindow::kIID. That
// observer is the host's; it learns so when to tell the list that a window has closed.

/// The application's open windows, the latest first. When the list ends, it closes them.
class GIZMOTRAY_EXPORT CWindowList : public CLXUnknown<IWindowList> {
public:
    using CLXUnknown::CLXUnknown;

    void AddWindow(IWindow* window) override;
    void WindowOpened(IWindow* window) override;
    void WindowClosed(IWindow* window) override;
    /// Through the host's command for it.
    void CloseWindow(int32 index) override;
    void CloseAll() override;
    ILXUnknown* GetLXUnknown(HWND) override { return nullptr; }
    IWindow* GetFrontWindow() override { return GetNthWindow(0); }
    bool16 IsWindowInList(IWindow* window) const override;
    IWindow* GetNthWindow(int32 index) override;
    int32 WindowCount() const override { return LengthOf(fWindows); }
    virtual ~CWindowList();

protected:
    void RemoveWindow(IWindow* window);
    bool16 ValidateIndex(int32 index) const { return IsIndexIn(fWindows, index); }

private:
    R8Vector<InterfacePtr<IWindow>> fWindows;
};

/// A document's presentations, the latest last. When the list ends, it closes them.
class GIZMOTRAY_EXPORT PresentationList : public CLXUnknown<IPresentationList> {
public:
    using CLXUnknown::CLXUnknown;

    void AddPresentation(IDocumentPresentation* presentation) override;
    void PresentationHasOpened(IDocumentPresentation* presentation) override;
    void PresentationHasClosed(IDocumentPresentation* presentation) override;
    /// Through the presentation's own close command.
    void CloseNthPresentation(int32 index) override;
    void CloseAllPresentations() override;
    int32 Find(IDocumentPresentation* presentation) const override;
    int32 Length() const override { return LengthOf(fPresentations); }
    IDocumentPresentation* At(int32 index) const override;
    virtual ~PresentationList();

private:
    R8Vector<InterfacePtr<IDocumentPresentation>> fPresentations;
};
