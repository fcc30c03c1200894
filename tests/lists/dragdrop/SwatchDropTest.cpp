/*
 * Checks which swatch reaches a button's flavor helper in a drop, and how a swatch from another
 * document gets a counterpart in the button's own. A press on the origin starts the drag through
 * the source on the same boss, which offers the swatches under the chosen flavor. The button
 * passes the drop to the painter, found through its service ID, and Drop returns the swatch that
 * the painter recorded.
 */
#include "core/events/CEventHandler.h"
#include "lists/dragdrop/ButtonDragDropTargets.h"
#include "lists/dragdrop/CDDTargetSwatchFlavorHelper.h"
#include "lists/dragdrop/CDragDropSource.h"
#include "platform/host/swatches/SwatchFlavors.h"
#include "standin/host/Documents.h"
#include "standin/host/Holder.h"
#include "standin/host/ServiceRegistry.h"
#include "standin/host/dragdrop/DragController.h"
#include "standin/host/swatches/Swatches.h"
#include "tests/support/HostTest.h"

namespace {

constexpr ServiceID kHelpers{1};

struct Source : CDragDropSource {
    using CDragDropSource::CDragDropSource;

    bool16 DoAddDragContent(IDragDropController* controller) override
    {
        // For a stroke color the item declares that flavor, but the handler carries the general
        // color flavor. Any other flavor is used for both.
        const bool isColor = flavor == kLXStrokeColorFlavor;
        const auto handler = Make<FlavorHandler>(isColor ? kLXColorFlavor : flavor);
        Put<Holder<IUIDListData>>(handler)->Set(swatches);
        Put<Holder<IUIDData>>(handler)->Set(swatches.GetRef(0));
        controller->AddDataHandler(handler);
        controller->CreateDragItem(IDragDropController::kFirstItem)->DeclareFlavor(flavor);
        return true;
    }

    LXFlavor flavor = kNoFlavor;
    UIDList swatches;
};

struct DragStarter : CEventHandler {
    using CEventHandler::CEventHandler;

    bool16 LButtonDn(IEvent* event) override
    {
        // The source is looked up at the press, so Drop has to put one on the origin first.
        QuerySessionService<IDragDropController>()->StartDrag(Peek<IDragDropSource>(this), event);
        return true;
    }
};

struct Button : CButtonDragDropTarget_Extensible {
    using CButtonDragDropTarget_Extensible::CButtonDragDropTarget_Extensible;

    ServiceID GetFlavorHelperServiceID() const override { return kHelpers; }
};

struct Painter : CDDTargetSwatchFlavorHelper {
    using CDDTargetSwatchFlavorHelper::CDDTargetSwatchFlavorHelper;
    using CDDTargetSwatchFlavorHelper::GetTargetRenderingObjectUID;

    ErrorCode ProcessSwatchDrop(IDragDropTarget*, IDragDropController*, POINT, ILXUnknown*,
                                const UIDRef& swatch) override
    {
        dropped = swatch;
        return answer;
    }

    UIDRef dropped;
    ErrorCode answer = kSuccess;
};

struct SwatchDrop : HostTest {
    SwatchDrop()
    {
        Put<DragStarter>(origin);
        Put<Button>(button);
        RegisterProvider(kHelpers, painter);
    }

    /// The swatch that reached the helper.
    UIDRef Drop(LXFlavor flavor, const UIDList& swatches)
    {
        Source* source = Put<Source>(origin);
        source->flavor = flavor;
        source->swatches = swatches;
        user.Drag(origin, button);
        // Reset so that a refused drop returns a null reference and not the swatch of the drop
        // before.
        return std::exchange(painter->dropped, {});
    }

    // The order of these members matters: dataBase is used by button and own, and library by sky.
    IDataBase* dataBase = GetDataBase(NewDocument());
    IControlView* origin = ShowInWindow({.boss = kPushButtonBoss, .frame = {0, 0, 80, 24}});
    IControlView* button =
        ShowInWindow(Build({.boss = kPushButtonBoss, .frame = {0, 0, 80, 24}}, dataBase), "", {400, 100});
    SwatchList& own = SwatchesOf(dataBase);
    SwatchList& library = SwatchesOf(GetDataBase(NewDocument("Library")));
    UIDRef sky = library.Add("Sky", {0, 0.5, 1});
    InterfacePtr<Painter> painter = Make<Painter>();
};

TEST_F(SwatchDrop, LibrarySwatchArrivesAsACopyThatAFailureTakesBack)
{
    painter->answer = kFailure;
    // The painter gets a swatch that is already in the button's document; when it answers with a
    // failure, the copy is gone again.
    EXPECT_EQ(Drop(kLXSwatchLibSwatchesFlavor, UIDList{sky}).dataBase, dataBase);
    EXPECT_EQ(own.Length(), 0);

    painter->answer = kSuccess;
    const UIDRef copy = Drop(kLXSwatchLibSwatchesFlavor, UIDList{sky});
    EXPECT_TRUE(copy.IsValid());
    EXPECT_EQ(copy, own.Find("Sky"));
}

TEST_F(SwatchDrop, TakesOneSwatchOrAColour)
{
    EXPECT_EQ(Drop(kLXSwatchesZOrderFlavor, UIDList{sky}), sky);
    EXPECT_EQ(Drop(kLXStrokeColorFlavor, UIDList{sky}), sky);
    for (const UIDList& refused : {UIDList{sky.dataBase, {sky.uid, library.Add("Sea").uid}},
                                   UIDList{library.AddGroup("Blues")}, UIDList{}})
        EXPECT_EQ(Drop(kLXSwatchesFlavor, refused), UIDRef::gNull);
}

TEST_F(SwatchDrop, FindsOrMakesTheCounterpart)
{
    UID found;
    // The first pass makes the counterpart and the second finds it, so the length stays 1.
    for (int32 time = 0; time < 2; ++time) {
        EXPECT_EQ(painter->GetTargetRenderingObjectUID(dataBase, sky, found), kSuccess);
        EXPECT_EQ(found, own.Find("Sky").uid);
        EXPECT_EQ(own.Length(), 1);
    }

    // This swatch shares the name but is added without a color, so it gets a counterpart of its
    // own under another name.
    painter->GetTargetRenderingObjectUID(dataBase, library.Add("Sky"), found);
    EXPECT_EQ(found, own.Find("Sky copy").uid);
    // A gradient is turned away with 2, and found is cleared although it held a valid UID.
    EXPECT_EQ(
        painter->GetTargetRenderingObjectUID(dataBase, library.Add("Sky", {}, {}, kGradientSwatchBoss), found),
        2);
    EXPECT_EQ(found, kInvalidUID);
}

} // namespace
