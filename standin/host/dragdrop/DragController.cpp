/*
 * Holds what a source offers for one drag and answers which flavors and handlers are available.
 * StartDrag lets the source fill fContent, runs a DragTracker until the drag is over and then
 * empties the content. During the drag the tracker passes the controller to the targets as their
 * data, and FindFlavor answers from the items.
 */
#include "standin/host/dragdrop/DragController.h"

#include "standin/host/Bosses.h"
#include "standin/host/Session.h"
#include "standin/host/dragdrop/DragTracker.h"

namespace standin {

namespace {

// One value for all, so FindFlavor ranks no flavor above another.
constexpr uint16 kPriorityOfEveryFlavor = 100;

struct DragItem : CLXUnknown<IDragItem> {
    using CLXUnknown::CLXUnknown;

    void DeclareFlavor(LXFlavor flavor, uint32) override { flavors.push_back(flavor); }

    R8Vector<LXFlavor> flavors;
};

} // namespace

void ByteData::SetBytes(const void* start, int32 count)
{
    const auto* first = static_cast<const uint8*>(start);
    bytes.assign(first, first + count);
}

DragController::DragController(ILXUnknown* boss)
    : CLXUnknown(boss), fTextHandler(Make<FlavorHandler>(kTEXTFlavor))
{
    Put<ByteData>(fTextHandler);
}

InterfacePtr<IDataExchangeHandler> DragController::QueryHandler(LXFlavor flavor) const
{
    const auto added = QueryAddedHandler(flavor);
    // A text handler brought by the source takes precedence over the built-in one.
    return !added && flavor == kTEXTFlavor ? fTextHandler : added;
}

void DragController::StartDrag(IDragDropSource* source, IEvent*, uint32)
{
    if (source->DoAddDragContent(this))
        DragTracker{this, source, this, /*staysInFrontWindow=*/fModalDepth > 0}.Run();
    // Runs even if the source declined, so nothing it added, nor the current handler, carries over
    // into the next drag.
    fContent = {};
}

InterfacePtr<IDragItem> DragController::CreateDragItem(uint32)
{
    return fContent.items.emplace_back(Make<DragItem>());
}

ErrorCode DragController::ConvertData(LXFlavor offered, LXFlavor wanted)
{
    // The built-in text handler doesn't count here; the source must have added one for the wanted
    // flavor. No bytes are converted: the handler merely becomes the current one.
    const auto handler = QueryAddedHandler(wanted);
    if (!handler || !FindFlavor(offered).accepts)
        return kFailure;

    SetCurrentHandler(handler);
    return kSuccess;
}

DataExchangeResponse DragController::FindFlavor(LXFlavor flavor)
{
    for (const auto& item : fContent.items) {
        if (IndexIn(As<DragItem>(item)->flavors, flavor) != kNotFound)
            return {.accepts = true, .priority = kPriorityOfEveryFlavor};
    }
    return {};
}

InterfacePtr<IDataExchangeHandler> DragController::QueryAddedHandler(LXFlavor flavor) const
{
    const auto found =
        std::ranges::find(fContent.handlers, flavor, [](auto& each) { return each->GetFlavor(); });
    // If two handlers share a flavor, the one added first is found.
    return found == fContent.handlers.end() ? nullptr : *found;
}

DragController* TheDragController()
{
    return As<DragController>(Session());
}

void InstallDragController()
{
    DefineBoss(kSessionBoss).With<DragController>();
}

} // namespace standin
