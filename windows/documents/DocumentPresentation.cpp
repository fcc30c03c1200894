#include "windows/documents/DocumentPresentation.h"

#include "platform/toolkit/PanelControlData.h"
#include "platform/toolkit/TextControlData.h"
#include "platform/win32/Windows.h"
#include "windows/documents/DocumentPlacement.h"
#include "windows/palettes/PaletteLibrary.h"
#include "windows/palettes/PaletteRefUtils.h"

using namespace palette_library;

namespace {

template <class Result>
Result AskIfThere(ZEPStatus (*query)(HWND, Result*), HWND widget)
{
    return widget ? Ask(query, widget) : Result{};
}

/// A window that comes back from being minimised takes its height again only when its range changes.
void NudgeHeightRange(HWND document)
{
    const ZEPRange range = Ask(ZEPDocumentGetHeightRange, document);
    ZEPDocumentChangeHeightRange(document, {range.minimum, range.maximum + 1});
    ZEPDocumentChangeHeightRange(document, range);
}

void Unpack(const ZEPRange& range, float* minimum, float* maximum)
{
    *minimum = range.minimum;
    *maximum = range.maximum;
}

void GetLabel(const ILXUnknown* presentation, LXIID iid, LXString& text)
{
    if (InterfacePtr<ITextControlData> label{presentation, iid})
        text = label->GetString();
}

void SetLabel(const ILXUnknown* presentation, LXIID iid, const LXString& text)
{
    if (InterfacePtr<ITextControlData> label{presentation, iid})
        label->SetString(text);
}

} // namespace

IDocument* DocumentPresentation::GetDocument() const
{
    const InterfacePtr<IActiveContext> context{this};
    return context ? static_cast<IDocument*>(context->GetContextInterface(IDocument::kIID)) : nullptr;
}

UIDRef DocumentPresentation::GetDocumentUIDRef() const
{
    return GetUIDRef(GetDocument());
}

bool16 DocumentPresentation::IsVisible() const
{
    return AskIfThere(ZEPWidgetGetEffectiveVisibility, GetWidget());
}

bool16 DocumentPresentation::IsFloating() const
{
    const PaletteRef own = GetPaletteRef();
    return own.IsValid() && PaletteRefUtils::IsPaletteFloating(own);
}

void DocumentPresentation::Float()
{
    if (const HWND widget = GetWidget(); widget && !IsFloating())
        MoveToFloatingDock(widget);
}

bool16 DocumentPresentation::IsMinimized() const
{
    const HWND window = GetFloatingWindow();
    return window && IsIconic(window);
}

void DocumentPresentation::Minimize()
{
    const HWND window = GetFloatingWindow();
    if (!window)
        return;

    const bool16 wasMinimized = IsMinimized();
    ShowWindow(window, IsIconic(window) ? SW_RESTORE : SW_MINIMIZE);
    if (wasMinimized)
        NudgeHeightRange(GetWidget());
}

bool16 DocumentPresentation::IsMaximized() const
{
    const HWND window = GetFloatingWindow();
    return window && IsZoomed(window);
}

void DocumentPresentation::Maximize()
{
    if (const HWND window = GetFloatingWindow())
        ShowWindow(window, IsZoomed(window) ? SW_RESTORE : SW_MAXIMIZE);
}

bool16 DocumentPresentation::IsActive() const
{
    return ActivePresentation() == this;
}

void DocumentPresentation::MakeActive()
{
    const HWND widget = GetWidget();
    const PaletteRef tabGroup = PaletteRefUtils::GetParentOfPalette(GetPaletteRef());
    if (!widget || !tabGroup.IsValid())
        return;

    const bool restoresHeight = IsMinimized() && IsFloating();
    ZEPTabGroupChangeSelectedTabItem(tabGroup.handle, widget);
    OpenEnclosingContainers(tabGroup.handle);
    ZEPDocumentActivate(widget);
    if (!IsActive())
        ZEPWidgetShow(widget);
    if (restoresHeight)
        NudgeHeightRange(widget);
}

bool16 DocumentPresentation::IsFrontmostInTabGroup() const
{
    return AskIfThere(ZEPDocumentIsActive, GetWidget());
}

void DocumentPresentation::MakeFrontmostInTabGroup()
{
    const HWND widget = GetWidget();
    const PaletteRef tabGroup = PaletteRefUtils::GetParentOfPalette(GetPaletteRef());
    if (!widget || !tabGroup.IsValid())
        return;

    ZEPTabGroupChangeSelectedTabItem(tabGroup.handle, widget);
    ZEPDocumentActivate(widget);
}

RECT DocumentPresentation::GetPresentationBounds() const
{
    return ToSysRect(AskIfThere(ZEPDocumentGetBounds, GetWidget()));
}

RECT DocumentPresentation::GetPresentationPlatformBounds() const
{
    RECT bounds{};
    if (const HWND widget = GetWidget())
        GetWindowRect(widget, &bounds);
    return bounds;
}

SysSize DocumentPresentation::GetPreferredSize() const
{
    return ToSysSize(AskIfThere(ZEPDocumentGetPreferredUnconstrainedSize, GetWidget()));
}

void DocumentPresentation::ChangePreferredSize(const SysSize& size)
{
    if (const HWND widget = GetWidget())
        ZEPDocumentChangePreferredUnconstrainedSize(widget, ToZEP(size));
}

SysSize DocumentPresentation::GetPreferredConstrainedSize() const
{
    return ToSysSize(AskIfThere(ZEPDocumentGetPreferredConstrainedSize, GetWidget()));
}

void DocumentPresentation::ChangePreferredConstrainedSize(const SysSize& size)
{
    if (const HWND widget = GetWidget())
        ZEPDocumentChangePreferredConstrainedSize(widget, ToZEP(size));
}

void DocumentPresentation::GetWidthRange(float* minimum, float* maximum) const
{
    Unpack(AskIfThere(ZEPDocumentGetWidthRange, GetWidget()), minimum, maximum);
}

void DocumentPresentation::ChangeWidthRange(float minimum, float maximum)
{
    if (const HWND widget = GetWidget())
        ZEPDocumentChangeWidthRange(widget, {minimum, maximum});
}

void DocumentPresentation::GetHeightRange(float* minimum, float* maximum) const
{
    Unpack(AskIfThere(ZEPDocumentGetHeightRange, GetWidget()), minimum, maximum);
}

void DocumentPresentation::ChangeHeightRange(float minimum, float maximum)
{
    if (const HWND widget = GetWidget())
        ZEPDocumentChangeHeightRange(widget, {minimum, maximum});
}

bool16 DocumentPresentation::GetDocumentModifiedState() const
{
    return AskIfThere(ZEPDocumentIsModified, GetWidget());
}

void DocumentPresentation::ChangeDocumentModifiedState(bool16 modified)
{
    if (const HWND widget = GetWidget())
        ZEPDocumentChangeIsModified(widget, modified);
}

void DocumentPresentation::GetPresentationLabels(LXString& first, LXString& second, LXString& third) const
{
    GetLabel(this, kFirstPresentationLabelIID, first);
    GetLabel(this, kSecondPresentationLabelIID, second);
    if (&third != &kNullString)
        GetLabel(this, kThirdPresentationLabelIID, third);
}

void DocumentPresentation::SetPresentationLabels(const LXString& first, const LXString& second,
                                                 const LXString& third)
{
    SetLabel(this, kFirstPresentationLabelIID, first);
    SetLabel(this, kSecondPresentationLabelIID, second);
    if (&third != &kNullString)
        SetLabel(this, kThirdPresentationLabelIID, third);
}

PaletteRef DocumentPresentation::GetPaletteRef() const
{
    return GetPaletteRefFromPresentation(this);
}

void DocumentPresentation::Helper_ReparentContent(IControlView* view)
{
    const HWND widget = GetWidget();
    if (!widget || !view)
        return;

    const RECT bounds = ToSysRect(Ask(ZEPDocumentGetBounds, widget));
    view->SetFrame({kZeroPoint, LXRect{bounds}.Dimensions()});
    if (InterfacePtr<IPanelControlData> panel{this})
        panel->AddWidget(view);
    view->Invalidate();
}

HWND DocumentPresentation::GetWidget() const
{
    const PaletteRef own = GetPaletteRef();
    return own.IsValid() ? own.handle : nullptr;
}

HWND DocumentPresentation::GetFloatingWindow() const
{
    return IsFloating() ? AskIfThere(ZEPWidgetGetOSWindowContainer, GetWidget()) : nullptr;
}

void DocumentPresentation::OpenEnclosingContainers(HWND tabGroup)
{
    for (HWND container = tabGroup; container;) {
        OpenIfClosed(container);
        container = ParentOf(container);
        if (ZEPIsTabPane(container) && IsFloating()) {
            ZEPWidgetShow(container);
            return;
        }
    }
}
