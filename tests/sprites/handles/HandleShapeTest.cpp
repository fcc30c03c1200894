/*
 * Checks the handles around page items in a layout window: how they look, where they are hit, what
 * they invalidate and which tracker a press on them starts. The fixture clears the registered
 * trackers, so a query gives nothing until a test registers a tracker class for an item, a tool or
 * a port. A hit is described by a PointSelector, with path 0 for the box handles and path -1 for
 * the ports of a text frame, and the same selector is then handed to QueryTracker. The last test
 * hangs an adornment on a frame to see in which order it is asked.
 */
#include "platform/host/layout/HandleUtils.h"
#include "platform/host/selection/SelectionUtils.h"
#include "sample/layout/Shapes.h"
#include "tests/sprites/SelfAdorned.h"
#include "tests/sprites/handles/HandleTest.h"
#include "tests/support/Colors.h"
#include "windows/panorama/PanoramaUtils.h"

namespace {

constexpr LXRect kBox{100, 100, 200, 150};
constexpr LXPoint kInPort{100, 112.5};
constexpr LXPoint kOutPort{200, 137.5};

PointSelector Handle(LXRect::PointIndex index)
{
    return {0, index};
}

struct BoxHandles : HandleTest {
    // Initialised after the base class, so the layout window exists by the time the frame is
    // added.
    Node* frame = AddFrame(layout.layer, kBox);
    IHandleShape* shape = Peek<IHandleShape>(frame);
};

TEST_F(BoxHandles, HaveTheSameSizeInPixelsAtEveryZoom)
{
    // The frame's own stroke would otherwise colour the pixels probed around the corner.
    Peek<Looks>(frame)->stroke.reset();
    layout.Select({frame});
    for (const LXReal zoom : {0.5, 1.0, 2.0}) {
        SCOPED_TRACE(zoom);
        layout.Zoom(zoom);
        const LXPoint corner = kBox.RightBottom();
        // Together these probes describe a hollow square that reaches 2 pixels from the corner on
        // each side.
        EXPECT_EQ(Pixel(corner, {-1, -1}), kPaper);
        EXPECT_EQ(Pixel(corner, {2, 2}), kInk);
        EXPECT_EQ(Pixel(corner, {-2, -2}), kInk);
        EXPECT_EQ(Pixel(corner, {3, 2}), kPaper);
        // Lies between two handles even at zoom 0.5, where the next one is 25 pixels away.
        EXPECT_EQ(Pixel(corner, {-8, 0}), kInk) << "the outline";
        EXPECT_EQ(Pixel(kBox.Center(), {1, 1}), kInk);
        EXPECT_EQ(Pixel(kBox.Center(), {2, 1}), ToRGB(kFrameFill));

        EXPECT_EQ(Hit(shape, corner, {1, 1}), Handle(LXRect::kRightBottom));
        EXPECT_EQ(Hit(shape, corner, {4, 0}), std::nullopt);
    }
}

TEST_F(BoxHandles, AreHitWhereTheItemHasTakenThemUnlessTheHostSaysNo)
{
    // A quarter turn about the centre (150, 125) takes the corner (100, 100) to (175, 75), and the
    // box then spans 125 to 175 across and 75 to 175 down.
    Rotate(frame, 90);
    EXPECT_EQ(Hit(shape, {175, 75}), Handle(LXRect::kLeftTop));
    EXPECT_EQ(Hit(shape, kBox.Center()), Handle(LXRect::kCenter));
    EXPECT_TRUE(HitsOutline(shape, {175, 90}) && HitsOutline(shape, kBox.Center()));
    EXPECT_FALSE(HitsOutline(shape, {160, 90}));

    // The box is 1 by 1 and the hit rectangle spans 10 to 12 both ways, so it covers the handles
    // on all sides at once.
    const Node* tiny = AddFrame(layout.layer, {10, 10, 11, 11});
    EXPECT_EQ(Hit(Peek<IHandleShape>(tiny), {11, 11}), Handle(LXRect::kTop)) << "the lowest index wins";

    The<HandlePreferences>().showsCenterHandle = false;
    EXPECT_FALSE(Hit(shape, kBox.Center()) || HitsOutline(shape, kBox.Center()));
    The<HandlePreferences>().barsBoxHandles = true;
    EXPECT_FALSE(Hit(shape, {175, 75}));
    // Lifted again first, so that the next miss can come from the cursor suite alone.
    The<HandlePreferences>().barsBoxHandles = false;
    QueryViewSelectionInterface<ICursorSuite>(layout.view)->SwitchHandlesOff(nullptr, true);
    EXPECT_FALSE(Hit(shape, {175, 75}));
}

TEST_F(BoxHandles, AnImageHasTheComplementOfItsLayersColor)
{
    Node* red = AddLayer(layout.spread, {1, 0, 0});
    layout.Select({AddImage(AddFrame(red, {10, 10, 60, 60}), {20, 20, 50, 50})});
    // The complement of red (1, 0, 0) is cyan (0, 1, 1).
    EXPECT_EQ(Pixel({50, 50}, {2, 2}), 0x00FFFFu);
}

TEST_F(BoxHandles, TheOutlineFollowsTheDrawFlagsAndTheDrawManager)
{
    // Put straight on the spread, so it has no layer to take a colour from, and its handles are
    // not drawn.
    const Node* onNoLayer = AddFrame(layout.spread, kBox);
    user.Idle();
    WindowSurface& surface = SurfaceOf(layout.view);
    const Pixels before = surface.GetPixels();
    ViewGraphicsContext context{surface.GetViewPort(), layout.view, nullptr};
    GraphicsDataPtr graphics{&context};

    Peek<IHandleShape>(onNoLayer)->DrawHandleShape(graphics, nullptr, IHandleShape::kNoDrawFlags);
    graphics->GetDrawMgr()->SetItemDisabled(GetUID(frame), true);
    shape->DrawControlPointPath(graphics, IHandleShape::kNoDrawFlags);
    // Must be enabled again, or the exclusive-or below would draw nothing.
    graphics->GetDrawMgr()->SetItemDisabled(GetUID(frame), false);
    EXPECT_TRUE(surface.GetPixels() == before);

    // Drawing the same outline twice by exclusive-or restores the pixels; the check in between
    // shows that the first pass did draw.
    shape->DrawControlPointPath(graphics, IHandleShape::kDrawXor);
    EXPECT_FALSE(surface.GetPixels() == before);
    shape->DrawControlPointPath(graphics, IHandleShape::kDrawXor);
    EXPECT_TRUE(surface.GetPixels() == before);

    graphics->GetPort()->SetRGBColor({1, 0, 1});
    graphics->GetPort()->SetLineWidth(6);
    shape->DrawControlPointPath(graphics, IHandleShape::kKeepPortState);
    EXPECT_EQ(PixelAt(layout.view, {150, 98}), 0xFF00FFu);
}

TEST_F(BoxHandles, InvalidateWhatTheyPaint)
{
    // A box without width still has handles, so it grows by 6 like any other. A box without width
    // and height paints nothing and stays empty.
    const struct {
        const Node* item;
        LXRect bounds;
    } cases[] = {{frame, kBox.Grown(6)},
                 {AddTextFrame(layout.layer, kBox), kBox.Grown(10)},
                 {AddFrame(layout.layer, {50, 20, 50, 40}), {44, 14, 56, 46}},
                 {AddFrame(layout.layer, {50, 20, 50, 20}), {50, 20, 50, 20}}};

    for (const auto& [item, bounds] : cases) {
        // Repaints whatever adding the items made invalid, so the region read below stems from
        // Inval alone.
        user.Idle();
        NonMarkingRVXGraphicsContext context{layout.view};
        EXPECT_EQ(Peek<IHandleShape>(item)->GetPaintedHandleBounds({}), bounds);
        Peek<IHandleShape>(item)->Inval(GraphicsDataPtr{&context}, kInvalidClass, 0);
        const ScopedRegion invalid = Peek<IViewInvalidation>(layout.view)->CopyInvalidRegion();
        // An empty region has the zero rectangle as its bounds, not the empty rectangle at (50,
        // 20), hence the substitution.
        EXPECT_EQ(LXRect{GetRegionBounds(invalid.get())}, bounds.IsEmpty() ? kZeroRect : bounds);
    }
}

TEST_F(BoxHandles, APressOnAHandleBeginsTheResizeTrackerWithItsData)
{
    layout.Zoom(2);
    layout.Select({frame});
    // No tracker has been registered yet, so the query gives none.
    EXPECT_FALSE(shape->QueryTracker(layout.view, {}, 0, Handle(LXRect::kTop)));

    constexpr ClassID kResizer = ClassID::Named("Resizer");
    Register(kSplineBoss, kResizeTrackerKind, kResizer);
    const auto tracker = shape->QueryTracker(layout.view, {200, 150}, 0, Handle(LXRect::kRightBottom));
    // Stops the test here if there is no tracker, before its interfaces are used.
    ASSERT_EQ(GetClass(tracker), kResizer);
    EXPECT_EQ(tracker->QueryControlView(), layout.view);
    const InterfacePtr<IResizeTrackerData> data{tracker};
    EXPECT_THAT(*data->GetItemList(), ElementsAre(GetUID(frame)));
    EXPECT_EQ(data->GetHandleID(), Handle(LXRect::kRightBottom));
    EXPECT_TRUE(data->GetHideOriginal());

    // The same handle reached by way of a real press, which has to find the tracker by itself.
    user.Press({layout.view, {200, 150}});
    EXPECT_TRUE(The<Tracking>().isTracking);
    user.Release();
}

TEST_F(BoxHandles, TheCenterGivesTheMostSpecificMoveTracker)
{
    constexpr ClassID kOfTool = ClassID::Named("OfTool");
    constexpr ClassID kOfItem = ClassID::Named("OfItem");
    constexpr ClassID kOfText = ClassID::Named("OfText");
    // The position and the 7 are passed on to the view's move data, where they are checked below.
    const auto mover = [&] {
        return GetClass(shape->QueryTracker(layout.view, {150, 125}, 7, Handle(LXRect::kCenter)));
    };
    // A reference, so it shows what the latest query has written.
    const auto& move = As<ViewMoveData>(layout.view)->move;

    // Registered from the start, yet not chosen until the frame sits inside an inline item.
    Register(kSpecialMoveClass, kSpecialMoveTrackerKind, kOfText);
    Register(kPlainToolBoss, kMoveTrackerKind, kOfTool);
    EXPECT_EQ(mover(), kInvalidClass) << "no tool is chosen";
    EXPECT_FALSE(move.items);

    DragWith(kInvalidClass);
    EXPECT_EQ(mover(), kOfTool);
    EXPECT_THAT(*move.items, ElementsAre(GetUID(frame)));
    EXPECT_EQ(std::tuple(move.where, move.flags, move.alreadySelected), std::tuple(LXPoint(150, 125), 7, 1));
    // From here on each step adds a closer match, which must win over those already there: the
    // item over the tool, then the inline text over the item.
    Register(kSplineBoss, kMoveTrackerKind, kOfItem);
    EXPECT_EQ(mover(), kOfItem);
    AddNode(layout.layer, kInlineBoss)->Insert(frame);
    EXPECT_EQ(mover(), kOfText);
}

TEST_F(BoxHandles, ThePortsOfATextFrameAreHitAndGiveThePortTracker)
{
    constexpr ClassID kLinker = ClassID::Named("Linker");
    Register(kTextFramePortClass, kTextFramePortTrackerKind, kLinker);
    const Node* text = AddTextFrame(layout.layer, kBox);
    IHandleShape* ports = Peek<IHandleShape>(text);

    for (const auto& [point, number] : {std::pair{kInPort, 0}, {kOutPort, 1}}) {
        ASSERT_EQ(Hit(ports, point, {0, 3}), (PointSelector{-1, number}));
        const auto tracker = ports->QueryTracker(layout.view, point, 0, {-1, number});
        ASSERT_EQ(GetClass(tracker), kLinker);
        // Tells the tracker which port was pressed: true for the in port, number 0, and false for
        // the out port.
        EXPECT_EQ(Peek<IBoolData>(tracker)->Get(), number == 0);
        EXPECT_THAT(*Peek<IResizeTrackerData>(tracker)->GetItemList(), ElementsAre(GetUID(text)));
        EXPECT_FALSE(Peek<IResizeTrackerData>(tracker)->GetHideOriginal());
    }
    EXPECT_FALSE(Hit(ports, kOutPort, {5, 0}));
    // The frame has the same box but no ports, so it has nothing to hit at this point.
    EXPECT_FALSE(Hit(ports, kOutPort, {}, /*testPorts=*/false) || Hit(shape, kOutPort));
    // No resize tracker is registered here, and a box handle must not fall back on the port
    // tracker.
    EXPECT_FALSE(ports->QueryTracker(layout.view, {}, 0, Handle(LXRect::kLeft)));

    As<Frame>(text)->barsPorts = true;
    EXPECT_FALSE(Hit(ports, kOutPort) || ports->QueryTracker(layout.view, kOutPort, 0, {-1, 1}));
}

TEST_F(BoxHandles, ThePortsShowTheirState)
{
    const Node* text = AddTextFrame(layout.layer, kBox);
    // The in arrow goes with 0x1. 0x4 turns the out square red and puts a cross in it; with 0x2 as
    // well, an arrow takes the place of the cross. Arrow and cross keep the layer's colour even in
    // a red square.
    const struct {
        int32 state;
        RGB outSquare;
        bool inArrow, outArrow, outCross;
    } cases[] = {{0x0, kInk, false, false, false},
                 {0x1, kInk, true, false, false},
                 {0x4, kRed, false, false, true},
                 {0x6, kRed, false, true, false}};

    for (const auto& [state, outSquare, inArrow, outArrow, outCross] : cases) {
        SCOPED_TRACE(state);
        As<Frame>(text)->portState = state;
        layout.Select({text});
        EXPECT_EQ(Pixel(kInPort, {3, 3}), kInk);
        EXPECT_EQ(Pixel(kOutPort, {3, 3}), outSquare);
        EXPECT_EQ(Pixel(kInPort, {-1, 1}) == kInk, inArrow);
        EXPECT_EQ(Pixel(kOutPort, {-1, 1}) == kInk, outArrow);
        EXPECT_EQ(Pixel(kOutPort, {-2, 0}) == kInk, outCross);
    }
}

/// Answers in the one order that it is told.
struct Adornment : CLXUnknown<IAdornmentHandleShape> {
    using CLXUnknown::CLXUnknown;
    using Order = AdornmentDrawOrder;

    void Draw(IHandleShape*, Order order, GraphicsData*, IConcreteSelection*, int32) override
    {
        // Handles are logged with the order as it is and control point paths with it negated, so
        // one list records both kinds of drawing in sequence.
        drawn.push_back(order);
    }
    void DrawControlPointPath(IHandleShape*, Order order, GraphicsData*, int32) override
    {
        drawn.push_back(-order);
    }

    bool16 HitTest(IHandleShape*, Order order, GraphicsData*, const LXRect&, PointSelector*, bool16) override
    {
        // Leaves the selector untouched, so a hit on the adornment comes back as a default
        // PointSelector and can be told from a handle.
        return order == answersIn;
    }

    bool16 HitTestControlPointPath(IHandleShape*, Order order, GraphicsData*, const LXRect&) override
    {
        return order == answersIn;
    }

    LXRect GetPaintedBounds(IHandleShape*, Order order, const LXRect& soFar, const LXMatrix&) override
    {
        // Moved 20 to the right instead of grown, so the result shows whether the caller adds it
        // to the earlier bounds or replaces them.
        return order == answersIn ? soFar + LXPoint{20, 0} : kEmptyRect;
    }

    InterfacePtr<ITracker> QueryTracker(IHandleShape*, Order order, IControlView*, const LXPoint&, int32,
                                        const PointSelector&) override
    {
        return order == answersIn ? InterfacePtr<ITracker>{Make<CTracker>()} : nullptr;
    }

    Order answersIn = kAfterHandles;
    std::vector<int32> drawn;
};

TEST_F(BoxHandles, AdornmentsLieOverAndUnderTheHandles)
{
    Node* adorned = AddFrame(layout.layer, kBox);
    auto* adornment = Put<Adornment>(adorned);
    Put<SelfAdorned>(adorned);
    shape = Peek<IHandleShape>(adorned);

    NonMarkingRVXGraphicsContext context{layout.view};
    shape->DrawHandleShape(GraphicsDataPtr{&context}, nullptr, IHandleShape::kNoDrawFlags);
    shape->DrawControlPointPath(GraphicsDataPtr{&context}, IHandleShape::kNoDrawFlags);
    // The adornment is called twice for each drawing, with order 1 and then 2.
    EXPECT_THAT(adornment->drawn, ElementsAre(1, 2, -1, -2));

    // Answering after the handles, the adornment lies over them and takes the hit on the corner.
    EXPECT_EQ(Hit(shape, kBox.LeftTop()), PointSelector{});
    EXPECT_EQ(shape->GetPaintedHandleBounds({}), kBox.Grown(6));
    adornment->answersIn = Adornment::kBeforeHandles;
    // Answering before the handles, it lies under them: the corner goes to the handle, and the
    // adornment is hit only where there is none.
    EXPECT_EQ(Hit(shape, kBox.LeftTop()), Handle(LXRect::kLeftTop));
    EXPECT_EQ(Hit(shape, {10, 10}), PointSelector{});
    EXPECT_TRUE(shape->QueryTracker(layout.view, {}, 0, {}));
    EXPECT_FALSE(HitsOutline(shape, {10, 10}));
    // The outline test and the painted bounds ask in this order, so neither of them noticed the
    // adornment before.
    adornment->answersIn = Adornment::kAnyOrder;
    EXPECT_TRUE(HitsOutline(shape, {10, 10}));
    // The handles' bounds, 94 to 206 across, joined with the same moved by 20, 114 to 226.
    EXPECT_EQ(shape->GetPaintedHandleBounds({}), LXRect(94, 94, 226, 156));
}

} // namespace
