#pragma once

#include "platform/host/DragDrop.h"
#include "standin/host/MemoryStream.h"
#include "standin/host/Scrap.h"

namespace standin {

struct ByteData : CLXUnknown<IByteData> {
    using CLXUnknown::CLXUnknown;

    void SetBytes(const void* start, int32 count) override;

    Bytes bytes;
};

/// The session's drag controller. It has a handler of kTEXTFlavor; a source brings any other along.
///
/// StartDrag is a nested loop that ends when the button comes up or Escape is pressed. To act in the middle
/// of a drag, see User::DragAnd.
class DragController : public CLXUnknown<IDragDropController>, private DataObjectIterator {
public:
    explicit DragController(ILXUnknown* boss);

    bool16 IsReady() const override { return true; }
    InterfacePtr<IDataExchangeHandler> QueryHandler(LXFlavor flavor) const override;
    void SetCurrentHandler(IDataExchangeHandler* handler) override { fContent.current = Hold(handler); }
    InterfacePtr<IDataExchangeHandler> QueryCurrentHandler() const override { return fContent.current; }

    void StartDrag(IDragDropSource* source, IEvent* event, uint32 options) override;
    void SetModalDialogRunning(bool16 running) override { fModalDepth += running ? 1 : -1; }
    void AddDataHandler(IDataExchangeHandler* handler) override { fContent.handlers.push_back(Hold(handler)); }
    InterfacePtr<IDragItem> CreateDragItem(uint32 itemNumber) override;
    ErrorCode ConvertData(LXFlavor offered, LXFlavor wanted) override;
    POINT GetDropPoint() const override { return GetGlobalMouseLocation(); }
    ICommandSequence* GetCommandSequence() const override { return sequence; }

    bool16 AllowsLiveRedraw() const override { return allowsLiveRedraw; }
    bool16 RedrawsShapesLive() const override { return redrawsShapesLive; }
    bool16 UsesAutoScrollInsets() const override { return usesAutoScrollInsets; }

    /// The controller opens none itself.
    ICommandSequence* sequence = nullptr;
    bool allowsLiveRedraw = true;
    bool redrawsShapesLive = false;
    bool usesAutoScrollInsets = false;

private:
    struct Content {
        std::vector<InterfacePtr<IDataExchangeHandler>> handlers;
        std::vector<InterfacePtr<IDragItem>> items;
        InterfacePtr<IDataExchangeHandler> current;
    };

    DataExchangeResponse FindFlavor(LXFlavor flavor) override;
    InterfacePtr<IDataExchangeHandler> QueryAddedHandler(LXFlavor flavor) const;

    InterfacePtr<IDataExchangeHandler> fTextHandler;
    Content fContent;
    int32 fModalDepth = 0;
};

DragController* TheDragController();

void InstallDragController();

} // namespace standin
