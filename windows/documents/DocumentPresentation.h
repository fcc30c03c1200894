#pragma once

#include "core/plugin/Export.h"
#include "platform/host/documents/Presentations.h"

class IControlView;

/// The base of a window onto a document, shown as a document widget of the palette system. A subclass
/// supplies CreateCloseCommand, IsAutonomous and CreateKindMatcher, and fills the twelve ReservedForHost slots,
/// which nothing calls, with bodies that do nothing (sample::FillsReservedSlots has them).
///
/// The boss also needs an IWindow, an IActiveContext that knows the document, and a view whose toolkit node
/// is an OS_Window. That node's native window, the content, is the only link to the document widget: before
/// Helper_CreateNewPresentation has attached it and after Helper_DestroyPresentation has taken it away,
/// changes do nothing and queries answer zero.
class GIZMOTRAY_EXPORT DocumentPresentation : public CLXUnknown<IDocumentPresentation> {
public:
    /// Where a new presentation goes. Its anchor is the given tab group, or else that of the related
    /// presentation; from kFloatingAfterRelated to kInNewTabPane, the active one stands in for a missing
    /// related one.
    enum Placement : uint16 {
        /// With the active document, unless the user prefers floating windows.
        kDefaultPlacement = 0,
        /// These three all float, cascading from the related presentation or else from the active one.
        kFloating = 1,
        kFloatingAfterRelated = 2,
        kFloatingNearRelated = 3,
        kInAnchor = 4,
        /// Beside the anchor, closed until the presentation is made active. Beside a floating one, they float.
        kInNewTabGroup = 5,
        kInNewTabPane = 6,
        /// In the anchor, as the tab next to the related presentation's.
        kNextToRelated = 7,
        kInGivenTabGroup = 8,
    };

    using CLXUnknown::CLXUnknown;

    IDocument* GetDocument() const override;
    UIDRef GetDocumentUIDRef() const override;

    bool16 IsVisible() const override;
    bool16 IsFloating() const override;
    void Float() override;
    bool16 IsMinimized() const override;
    void Minimize() override;
    bool16 IsMaximized() const override;
    void Maximize() override;
    bool16 IsActive() const override;
    void MakeActive() override;
    bool16 IsFrontmostInTabGroup() const override;
    void MakeFrontmostInTabGroup() override;

    RECT GetPresentationBounds() const override;
    RECT GetPresentationPlatformBounds() const override;
    SysSize GetPreferredSize() const override;
    void ChangePreferredSize(const SysSize& size) override;
    SysSize GetPreferredConstrainedSize() const override;
    void ChangePreferredConstrainedSize(const SysSize& size) override;
    void GetWidthRange(float* minimum, float* maximum) const override;
    void ChangeWidthRange(float minimum, float maximum) override;
    void GetHeightRange(float* minimum, float* maximum) const override;
    void ChangeHeightRange(float minimum, float maximum) override;

    bool16 GetDocumentModifiedState() const override;
    void ChangeDocumentModifiedState(bool16 modified) override;

    /// Destroys nothing itself: it runs the subclass's close command, or has the host close the document.
    /// Either is to end in Helper_DestroyPresentation.
    ErrorCode ClosePresentation(SchedulingBehavior scheduling, bool16 allowCancel) override;

    void GetPresentationLabels(LXString& first, LXString& second, LXString& third) const override;
    void SetPresentationLabels(const LXString& first, const LXString& second, const LXString& third) override;

    PaletteRef GetPaletteRef() const override;

    /// Makes the view the last child of the presentation's panel, as large as the document widget.
    void Helper_ReparentContent(IControlView* view);

    /// Makes a boss of the class with its document widget, opens its window, and adds it to the document's
    /// list and to the registry. Null, with nothing left behind, when either cannot be made.
    /// The low byte of the placement is a Placement; related and where may be null.
    static InterfacePtr<IDocumentPresentation>
    Helper_CreateNewPresentation(ClassID presentationClass, IDocument* document, uint16 placement,
                                 const IDocumentPresentation* related, const PaletteRef* where);
    /// Undoes all of that, and deletes the boss and its widgets from their database.
    static void Helper_DestroyPresentation(IDocumentPresentation* presentation);
    /// The box of the next window of a cascade in the area. Without a previous one, it follows the active one.
    static RECT Helper_GetNextWindowBounds(const IDocumentPresentation* previous, RECT area);

    /// The registry holds the presentation, under its document widget, once for each call.
    static void RegisterDocumentPresentation(IDocumentPresentation* presentation);
    /// Drops every entry of the presentation's document widget.
    static void UnregisterDocumentPresentation(IDocumentPresentation* presentation);
    /// Not counted; null when none is registered.
    static IDocumentPresentation* GetPresentationFromPaletteRef(const PaletteRef& document);
    static PaletteRef GetPaletteRefFromPresentation(const IDocumentPresentation* presentation);

private:
    /// Null while there is no document widget.
    HWND GetWidget() const;
    /// The top-level window of a floating presentation; null for one that is docked.
    HWND GetFloatingWindow() const;
    void OpenEnclosingContainers(HWND tabGroup);
    int32 CountPresentationsOf(const UIDRef& document) const;
};
