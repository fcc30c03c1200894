/*
 * Supplies the data and feedback for drags that start at a widget. The plain source offers a fixed
 * text. The extensible one chooses a content helper in WillDrag, keeps it in fActiveHelper and
 * passes the later questions about cursor, outline, content and command to it. WillDrag must
 * therefore come first, unless a helper is set by hand; without one, the source gives empty or
 * failing answers.
 */
#include "lists/dragdrop/CDragDropSource.h"

#include "platform/host/ServiceRegistry.h"

#include <string_view>

namespace {

/// In Mac Roman, where 0xAA is the trade mark sign.
constexpr std::string_view kDefaultContent = "Verdanta\xAA Default DropItem";

} // namespace

bool16 CDragDropSource::DoAddDragContent(IDragDropController* controller)
{
    const auto handler = controller->QueryHandler(kTEXTFlavor);
    if (!handler)
        return false;

    // A handler without IByteData is still added below, only without the default text.
    if (InterfacePtr<IByteData> data{handler})
        data->SetBytes(kDefaultContent.data(), LengthOf(kDefaultContent));
    controller->AddDataHandler(handler);
    // The handler was asked for by the internal text flavor, while the drag item declares the
    // external one.
    controller->CreateDragItem(IDragDropController::kFirstItem)->DeclareFlavor(kTEXTExternalFlavor);
    return true;
}

bool16 CDragDropSource_Extensible::WillDrag(IEvent* event) const
{
    return Delegate_WillDrag(event);
}

CursorSpec CDragDropSource_Extensible::GetDragCursor(DragDrop::eTargetResponse response,
                                                     bool16 isOverTarget) const
{
    return Delegate_GetDragCursor(response, isOverTarget);
}

HRGN CDragDropSource_Extensible::DoMakeDragOutlineRegion() const
{
    return Delegate_DoMakeDragOutlineRegion();
}

bool16 CDragDropSource_Extensible::DoAddDragContent(IDragDropController* controller)
{
    // The local pointer holds the helper through the call, even if the helper replaces the active
    // one meanwhile.
    const auto helper = QueryActiveContentHelper();
    return helper && helper->DoAddDragContent(this, controller);
}

ErrorCode CDragDropSource_Extensible::ProcessDragDropCommand(IDragDropController* controller,
                                                             DragDrop::eCommandType type)
{
    const auto helper = QueryActiveContentHelper();
    return helper ? helper->ProcessDragDropCommand(this, controller, type) : kFailure;
}

bool16 CDragDropSource_Extensible::Delegate_WillDrag(IEvent* event) const
{
    // No helper is active while they are being asked.
    fActiveHelper = nullptr;
    // The choice is stored from a const method, which is why fActiveHelper is mutable. If no
    // helper would drag, it stays null and the drag does not start.
    fActiveHelper = ChooseHelper(event);
    return fActiveHelper != nullptr;
}

CursorSpec CDragDropSource_Extensible::Delegate_GetDragCursor(DragDrop::eTargetResponse response,
                                                              bool16 isOverTarget) const
{
    return fActiveHelper ? fActiveHelper->GetDragCursor(this, response, isOverTarget) : CursorSpec{};
}

HRGN CDragDropSource_Extensible::Delegate_DoMakeDragOutlineRegion() const
{
    return fActiveHelper ? fActiveHelper->DoMakeDragOutlineRegion(this) : DragDrop::kNoRegion;
}

InterfacePtr<IDragDropSourceContentHelper> CDragDropSource_Extensible::ChooseHelper(IEvent* event) const
{
    InterfacePtr<IDragDropSourceContentHelper> ordinary;
    InterfacePtr<IDragDropSourceContentHelper> preferred;
    // Helpers are asked in the order of the registry. If ordinary A, preferred B, preferred C and
    // ordinary D would all drag, C is chosen. If C were overriding, it would be returned at once
    // and D would not be asked.
    for (const auto& helper : ProvidersOf<IDragDropSourceContentHelper>(GetContentHelperServiceID())) {
        if (!helper->WillDrag(this, event))
            continue;

        switch (helper->GetHelperType()) {
        case DragDrop::kOverridingHelper: return helper;
        case DragDrop::kPreferredHelper: preferred = helper; break;
        case DragDrop::kOrdinaryHelper: ordinary = helper; break;
        }
    }
    return preferred ? preferred : ordinary;
}
