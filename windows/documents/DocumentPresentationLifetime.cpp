#include "platform/host/Errors.h"
#include "platform/host/ScreenInfo.h"
#include "platform/host/Window.h"
#include "platform/host/documents/Closing.h"
#include "platform/host/palettes/PanelManager.h"
#include "platform/toolkit/PanelControlData.h"
#include "platform/toolkit/ViewWindow.h"
#include "platform/win32/Regions.h"
#include "platform/win32/Windows.h"
#include "windows/documents/DocumentPlacement.h"
#include "windows/documents/DocumentPresentation.h"
#include "windows/documents/FindPresCriteria.h"
#include "windows/palettes/PaletteLibrary.h"
#include "windows/palettes/PaletteRefUtils.h"

#include <map>

using namespace palette_library;

namespace {

constexpr uint32 kDocumentWindowPolicy = 2;

/// Leads from each document widget to its presentation.
///
/// Each entry holds a reference, but not in an InterfacePtr: what remains when the process ends must not
/// be released, as the host is gone by then.
class DocumentPresentationRegistry {
public:
    void Add(HWND widget, IDocumentPresentation* presentation)
    {
        fEntries.emplace(widget, Hold(presentation).Surrender());
    }

    void RemoveAll(HWND widget)
    {
        while (const auto entry = fEntries.extract(widget))
            entry.mapped()->Release();
    }

    IDocumentPresentation* Find(HWND widget) const
    {
        const auto [first, last] = fEntries.equal_range(widget);
        return first == last ? nullptr : first->second;
    }

private:
    std::multimap<HWND, IDocumentPresentation*> fEntries;
};

DocumentPresentationRegistry gRegistry;

ksaui::ui::OS_Window* GetToolkitOSWindow(const IControlView* view)
{
    return dynamic_cast<ksaui::ui::OS_Window*>(GetToolkitNode(view));
}

HWND ContentWindowOf(const IDocumentPresentation* presentation)
{
    ksaui::ui::OS_Window* window = GetToolkitOSWindow(Peek<IControlView>(presentation));
    return window ? window->GetPlatformWindow() : nullptr;
}

void AttachContentWindow(const IDocumentPresentation* presentation, HWND widget)
{
    const HWND content = ContentWindowOf(presentation);
    if (!content)
        return;

    const DWORD style = GetWindowLongW(content, GWL_STYLE);
    if (const DWORD childStyle = (style & ~WS_POPUP) | WS_CHILD; childStyle != style)
        SetWindowLongW(content, GWL_STYLE, static_cast<LONG>(childStyle));
    SetParent(content, widget);
    ShowWindow(content, SW_SHOW);
}

void DetachContentWindow(const IDocumentPresentation* presentation)
{
    if (const HWND content = ContentWindowOf(presentation)) {
        ShowWindow(content, SW_HIDE);
        SetParent(content, nullptr);
    }
}

/// The library takes the corner in its own units, but the size as it is.
RECT WithCornerUnscaled(RECT bounds, LXReal scale)
{
    const LXPoint corner = LXMatrix::Scaling(1 / scale, 1 / scale).Transform(LXRect{bounds}.LeftTop());
    OffsetRect(&bounds, Saturate(corner.x) - bounds.left, Saturate(corner.y) - bounds.top);
    return bounds;
}

void GiveFirstSize(IDocumentPresentation* presentation, HWND widget, const IDocumentPresentation* related)
{
    const auto screens = QueryApplicationService<IScreenInfo>();
    if (!screens)
        return;

    if (presentation->IsFloating() && ChildCountOf(ParentOf(widget)) == 1) {
        const RECT bounds =
            DocumentPresentation::Helper_GetNextWindowBounds(related, screens->GetCascadeArea());
        const float scale = VD::os_utils::GetViewScaleFactorReal(Peek<IControlView>(presentation));
        ZEPDocumentChangePreferredWindowBounds(widget, ToZEP(WithCornerUnscaled(bounds, scale)));
    } else {
        const RECT box = screens->GetDefaultWindowRect();
        const SysSize size{box.right - box.left, box.bottom - box.top};
        presentation->ChangePreferredSize(size);
        presentation->ChangePreferredConstrainedSize(size);
    }
}

void OpenWindowOf(const IDocumentPresentation* presentation)
{
    if (InterfacePtr<IWindow> window{presentation}) {
        window->InitWindow(kDocumentWindowPolicy);
        window->OpenWindow();
    }
}

/// The document's list learns of the presentation before it is registered, and that it has opened after.
void Enrol(IDocumentPresentation* presentation, IDocument* document, HWND widget)
{
    const InterfacePtr<IPresentationList> list{document};
    if (list)
        list->AddPresentation(presentation);
    gRegistry.Add(widget, presentation);
    if (list)
        list->PresentationHasOpened(presentation);
}

void CollectChildWidgetUIDs(const ILXUnknown* widget, UIDList& uids)
{
    for (const auto& child : ChildrenOf(widget)) {
        if (const UID uid = GetUID(child); uid.IsValid())
            uids.push_back(uid);
        CollectChildWidgetUIDs(child, uids);
    }
}

/// Parts the presentation from its document, window and widget. Answers it and its widgets, to be deleted.
std::unique_ptr<UIDList> Withdraw(const InterfacePtr<IDocumentPresentation>& presentation)
{
    if (InterfacePtr<IPresentationList> list{presentation->GetDocument()})
        list->PresentationHasClosed(presentation);

    auto objects = std::make_unique<UIDList>(GetUIDRef(presentation));
    CollectChildWidgetUIDs(presentation, *objects);

    if (InterfacePtr<IWindow> window{presentation})
        window->CloseWindow();
    DocumentPresentation::UnregisterDocumentPresentation(presentation);
    DetachContentWindow(presentation);
    return objects;
}

bool IsClosingRefused(const UIDRef& document)
{
    const auto check = UtilsBoss::QueryUtils<ICloseCheckUtils>();
    if (!check || !check->NeedsCloseCheck(document))
        return false;

    const auto refusal = UtilsBoss::QueryUtils<ICloseRefusalUtils>();
    return refusal && refusal->CheckCommand(document, kCloseDocumentCmdBoss, kFullInteraction) ==
                          ICloseRefusalUtils::kRefused;
}

ErrorCode CloseWholeDocument(const UIDRef& document, bool16 allowCancel)
{
    const auto utils = UtilsBoss::QueryUtils<IDocumentClosingUtils>();
    const auto closer = utils ? utils->QueryCloser(document) : nullptr;
    if (!closer)
        return kFailure;

    closer->Close(document, kFullInteraction, allowCancel, /*schedule=*/true);
    return ErrorUtils::LXGetGlobalErrorCode();
}

} // namespace

InterfacePtr<IDocumentPresentation>
DocumentPresentation::Helper_CreateNewPresentation(ClassID presentationClass, IDocument* document,
                                                   uint16 placement, const IDocumentPresentation* related,
                                                   const PaletteRef* where)
{
    const DocumentPlace place = PreparePlace(placement, related, where);
    HWND widget = nullptr;
    ZEPDocumentCreate(place.tabGroup, place.neighbour, &widget);
    if (!widget) {
        place.Abandon();
        return nullptr;
    }
    ZEPDocumentChangeLabel(widget, kZEPTitleLabel, TEXT("ZEP Document"));

    IDataBase* dataBase = GetDataBase(GetExecutionContextSession()->QueryApplication());
    const auto presentation = CreateObject<IDocumentPresentation>(dataBase, presentationClass);
    if (!presentation) {
        ZEPWidgetDestroy(widget);
        place.Abandon();
        return nullptr;
    }

    AttachContentWindow(presentation, widget);
    OpenWindowOf(presentation);
    Enrol(presentation, document, widget);
    GiveFirstSize(presentation, widget, place.related);
    return presentation;
}

ErrorCode DocumentPresentation::ClosePresentation(SchedulingBehavior scheduling, bool16 allowCancel)
{
    const UIDRef document = GetDocumentUIDRef();
    if (!document.dataBase)
        return kFailure;

    const auto self = Hold(this);
    if (IsClosingRefused(document))
        return allowCancel ? kCloseCancelledError : kCloseRefusedError;
    if (CountPresentationsOf(document) <= 1)
        return CloseWholeDocument(document, allowCancel);

    const auto command = CreateCloseCommand(allowCancel);
    if (!command)
        return kFailure;
    return scheduling == kSchedule ? CmdUtils::ScheduleCommand(command) : CmdUtils::ProcessCommand(command);
}

/// An autonomous presentation counts only its like, since the others cannot keep the document open.
int32 DocumentPresentation::CountPresentationsOf(const UIDRef& document) const
{
    const auto list = Instantiate<IPresentationList>(document);
    const int32 count = list ? list->Length() : 0;
    const auto utils = UtilsBoss::QueryUtils<IPresentationUtils>();
    if (count <= 1 || !IsAutonomous() || !utils)
        return count;
    return LengthOf(
        utils->FindPresentations(document.dataBase, FindPresCriteria::is_autonomous, FindPresCriteria::empty));
}

void DocumentPresentation::Helper_DestroyPresentation(IDocumentPresentation* presentation)
{
    const HWND widget = presentation ? presentation->GetPaletteRef().handle : nullptr;
    if (!widget)
        return;

    auto objects = Withdraw(Hold(presentation));
    if (const auto sizes = UtilsBoss::QueryUtils<IPanelSizeUtils>())
        sizes->ForgetDocumentWidget(widget);
    ZEPWidgetDestroy(widget);

    if (const auto command = CmdUtils::CreateCommand(kDeleteObjectsCmdBoss)) {
        UIDListUtils::SetItemList_Deprecated(command, std::move(objects));
        CmdUtils::ProcessCommand(command);
    }
}

void DocumentPresentation::RegisterDocumentPresentation(IDocumentPresentation* presentation)
{
    if (presentation)
        gRegistry.Add(GetPaletteRefFromPresentation(presentation).handle, presentation);
}

void DocumentPresentation::UnregisterDocumentPresentation(IDocumentPresentation* presentation)
{
    gRegistry.RemoveAll(GetPaletteRefFromPresentation(presentation).handle);
}

IDocumentPresentation* DocumentPresentation::GetPresentationFromPaletteRef(const PaletteRef& document)
{
    return gRegistry.Find(document.handle);
}

PaletteRef DocumentPresentation::GetPaletteRefFromPresentation(const IDocumentPresentation* presentation)
{
    const HWND content = ContentWindowOf(presentation);
    const PaletteRef parent =
        PaletteRefUtils::GetPaletteRefFromZEPPalette(content ? GetAncestor(content, GA_PARENT) : nullptr);
    // Windows gives a window without a parent the desktop for its ancestor.
    return parent.IsValid() ? parent : PaletteRef{};
}
