/*
 * Checks which page items a hit test lists for a point in a layout window, and in what order. The
 * shared fixture puts a handler on a fresh boss, lets the walk over the spread fill a list of UIDs
 * and turns these back into nodes to compare. The tests build their own items and layers on the
 * sample layout, then change one condition at a time, such as a lock, the zoom, a filter or a
 * plug-in's answer to a hit event. A walk must also leave the port's stack of saved states as it
 * found it, which the fixture checks after each search.
 */
#include "core/drawing/NonMarkingRVXGraphicsContext.h"
#include "sample/layout/Layout.h"
#include "sample/layout/Shapes.h"
#include "sprites/hittest/BaseHitTestHandlerImpl.h"
#include "standin/graphics/Port.h"
#include "standin/host/LayoutUtils.h"
#include "standin/host/layout/Drawing.h"
#include "tests/sprites/SelfAdorned.h"
#include "tests/support/HostTest.h"

using testing::Pair;

namespace {

/// A plug-in's handler that hits locked things too.
struct LenientHandler : BaseHitTestHandlerImpl {
    using BaseHitTestHandlerImpl::BaseHitTestHandlerImpl;
    using BaseHitTestHandlerImpl::HitTestTextOnPath;

    // Taking the OMP route makes the spread's events carry kHitOnlyMasterItems. The layer's events
    // then carry kHitOnlyOverridable as well, through the argument passed in HandleSpreadLayer.
    // OffersSpreadsAndLayersToPlugIns compares both sets of flags.
    bool16 HandleSpread(IVisitorHelper* node, IBaseVisitor* visitor) override
    {
        return HandleSpreadOMP(node, visitor);
    }

    bool16 HandleSpreadLayer(IVisitorHelper* node, IBaseVisitor* visitor) override
    {
        return DoHandleSpreadLayer(node, visitor, kOnlyOverridableMasterItems, kHitLockedLayers);
    }

    // Locked layers and locked items are let through by separate arguments, so a locked item on an
    // unlocked layer depends on this override and not on the one for layers.
    bool16 HandleSplineItem(IVisitorHelper* node, IBaseVisitor* visitor) override
    {
        return DoHandleSplineItem(node, visitor, kHitLockedItems);
    }
};

struct HitTesting : HostTest {
    // The handler type is a parameter so that the same point can be tried with the strict base
    // handler and with LenientHandler.
    template <class Handler = BaseHitTestHandlerImpl>
    std::vector<const Node*> At(const LXPoint& point, Hits wanted = Hits::kFirst)
    {
        const auto handler = NewBoss(kHitTestBoss);
        Put<Handler>(handler);
        // The point is converted to window coordinates first and grown afterwards, so the reach is
        // one window pixel to each side at any zoom. At zoom 3 that is a third of a layout unit;
        // growing before the conversion would make it three pixels.
        const LXRect hitRect = layout.view->ContentToWindowTransform(LXRect{point, point}).Grown(1);
        std::vector<const Node*> nodes;
        for (const UID uid : HitTest(layout.view, layout.spread, handler, hitRect, wanted))
            nodes.push_back(Instantiate<Node>({GetDataBase(layout.document), uid}));
        // A handler that saved the port's state without restoring it would leave a depth above 0
        // and upset later drawing on the shared measuring port.
        EXPECT_EQ(SaveDepth(), 0);
        return nodes;
    }

    static int32 SaveDepth()
    {
        return As<Port>(QuerySessionService<IMeasuringPortProvider>()->QueryMeasuringObject())->SaveDepth();
    }

    /// A node that the walk takes to that operation of the handler.
    Node* AddSpecial(VisitorHelper::Operation operation)
    {
        // The replaced visitor helper decides which handler method the walk calls, so a plain
        // inline boss can stand for any kind of holder. The shift by 100 lets a test tell the
        // holder's own coordinates from those of the layer.
        Node* node = AddNode(layout.layer, kInlineBoss);
        Put<VisitorHelper>(node, IVisitorHelper::kIID, operation);
        node->SetInnerToParent(LXMatrix::Translation({100, 0}));
        return node;
    }

    LayoutWindow layout;
};

TEST_F(HitTesting, FindsContentFramesAndTheChildrenOfGroups)
{
    Node* frame = AddFrame(layout.layer, {20, 20, 120, 80});
    const Node* image = AddImage(frame, {0, 30, 70, 70});
    const Node* text = AddTextFrame(layout.layer, {20, 100, 120, 150});
    const Node* hollow = AddFrame(layout.layer, {20, 170, 120, 220});
    // Without a fill just the stroke can be hit: (50, 170) lies on the top edge, (50, 190) in the
    // empty middle.
    Peek<Looks>(hollow)->fill.reset();
    Node* group = AddNode(layout.layer, kGroupBoss);
    group->SetInnerToParent(LXMatrix::Translation({200, 0}));
    Node* diamond = AddFrame(group, {0, 20, 40, 60});
    // The square's centre is (220, 40) on the spread and its half diagonal about 28.3, so turned
    // by 45 degrees its top corner reaches y 11.7. That puts (220, 15) inside, although the
    // unturned square starts at y 20, and leaves (201, 21) outside, although the unturned square
    // covers it.
    Rotate(diamond, 45);
    Rotate(AddFrame(group, {100, 20, 140, 60}), 30);
    Node* locked = AddLayer(layout.spread);
    AddFrame(locked, {200, 100, 300, 150});
    As<Layer>(locked)->isLocked = true;

    // Repeating the same points at zoom 3 shows that the answers depend on layout coordinates, not
    // on window pixels.
    for (const LXReal zoom : {1, 3}) {
        layout.Zoom(zoom);
        // Even with all hits wanted the image stands alone: the frame that holds it is not listed
        // behind it.
        EXPECT_THAT(At({50, 50}, Hits::kAll), ElementsAre(image));
        EXPECT_THAT(At({20, 50}), ElementsAre(frame)) << "the stroke lies over the image";
        EXPECT_THAT(At({100, 50}), ElementsAre(frame));
        EXPECT_THAT(At({10, 50}), IsEmpty()) << "the frame crops the image, and a page is never hit";
        EXPECT_THAT(At({50, 120}), ElementsAre(text));
        EXPECT_THAT(At({50, 170}), ElementsAre(hollow));
        EXPECT_THAT(At({50, 190}), IsEmpty());
        EXPECT_THAT(At({220, 15}), ElementsAre(diamond));
        EXPECT_THAT(At({201, 21}), IsEmpty());
        // This point lies between the two children, inside the bounds that enclose them, so a
        // group is not hit by its bounds.
        EXPECT_THAT(At({270, 40}), IsEmpty());
        EXPECT_THAT(At({250, 120}), IsEmpty());
    }
}

TEST_F(HitTesting, PassesOverWhatIsLockedHiddenOrFilteredOut)
{
    const Node* lower = AddFrame(layout.layer, {0, 0, 100, 100});
    Node* upperLayer = AddLayer(layout.spread);
    const Node* upper = AddFrame(upperLayer, {0, 0, 100, 100});
    EXPECT_THAT(At({50, 50}), ElementsAre(upper));
    EXPECT_THAT(At({50, 50}, Hits::kAll), ElementsAre(upper, lower));

    // Each turn sets one lock and clears it again, so the item's lock and the layer's lock are
    // tested apart. The strict handler falls through to the lower frame, the lenient one still
    // finds the upper.
    for (bool* lock : {&As<ItemLock>(upper)->isLocked, &As<Layer>(upperLayer)->isLocked}) {
        *lock = true;
        EXPECT_THAT(At({50, 50}), ElementsAre(lower));
        EXPECT_THAT(At<LenientHandler>({50, 50}), ElementsAre(upper));
        *lock = false;
    }

    // Being non-printing does not hide a layer by itself; it does so once the view carries the
    // marker. The marker stays on for the rest of the test, so the upper frame remains out of
    // reach below.
    As<Layer>(upperLayer)->isNonPrinting = true;
    EXPECT_THAT(At({50, 50}), ElementsAre(upper));
    Put<Marker>(layout.view, kShowsAsPrintedMarkerIID);
    EXPECT_THAT(At({50, 50}), ElementsAre(lower));

    // A filter that returns true takes the shape out. With the upper frame already hidden, nothing
    // is left at the point.
    The<Drawing>().filter = [&](const IShape* shape) { return GetUID(shape) == GetUID(lower); };
    EXPECT_THAT(At({50, 50}), IsEmpty());
    The<Drawing>().filter = nullptr;
    // Leniency covers locks, not visibility: a hidden layer yields nothing even to the lenient
    // handler.
    As<Layer>(layout.layer)->isShown = false;
    EXPECT_THAT(At<LenientHandler>({50, 50}), IsEmpty());
}

TEST_F(HitTesting, HitsAGuideWhileItIsShownAndALeafByItsPath)
{
    const Node* guide = AddGuide(layout.layer, {50, 0, 50, 800});
    // The guide shows from zoom 1 upwards, so 0.99 is just too small. At zoom 1 the rectangle
    // around x 51 spans 50 to 52 and touches the guide at 50; around 52 it starts at 51 and
    // misses.
    As<Guide>(guide)->viewThreshold = 1;
    EXPECT_THAT(At({51, 200}), ElementsAre(guide));
    EXPECT_THAT(At({52, 200}), IsEmpty());
    layout.Zoom(0.99);
    EXPECT_THAT(At({50, 200}), IsEmpty());

    const Node* cutOut = AddOval(layout.layer, {100, 100, 200, 200});
    Put<VisitorHelper>(cutOut, IVisitorHelper::kIID, &IBaseHandler::HandleEPSItem);
    EXPECT_THAT(At({150, 150}), ElementsAre(cutOut));
    // The point is inside the oval's bounds but about 63.6 from its centre, beyond the radius of
    // 50, so the path decides and not the box.
    EXPECT_THAT(At({105, 105}), IsEmpty());
}

TEST_F(HitTesting, OffersSpreadsAndLayersToPlugIns)
{
    const Node* frame = AddFrame(layout.layer, {0, 0, 100, 100});
    // It lies far from the points tried here, so it can get into a list just through the event
    // callback.
    const Node* masterItem = AddFrame(layout.layer, {200, 200, 300, 300});
    constexpr int32 kMasters = kHitOnlyMasterItems;
    constexpr int32 kOverridableMasters = kHitOnlyOverridable | kHitOnlyMasterItems;
    std::vector<std::pair<ClassID, int32>> events;
    ClassID handled;
    UID found = GetUID(masterItem);
    // Plays the plug-in: it logs each event with its flags and answers the one named by handled.
    // An invalid found means "handled, but nothing hit", which differs from leaving the event
    // alone.
    The<Drawing>().onHitEvent = [&](ClassID event, int32 flags, HitRecord& record, bool16& hit) {
        events.emplace_back(event, flags);
        if (event == handled) {
            record.uid = found;
            hit = found.IsValid();
        }
        return event == handled;
    };

    At({50, 50});
    // The frame was hit within the layer and one hit was enough, so the event after the layer is
    // left out, while the one after the spread still comes.
    EXPECT_THAT(std::exchange(events, {}),
                ElementsAre(Pair(kBeforeSpreadHitEvent, kNoHitFlags), Pair(kBeforeLayerHitEvent, kNoHitFlags),
                            Pair(kAfterSpreadHitEvent, kNoHitFlags)));
    At<LenientHandler>({150, 50});
    EXPECT_THAT(events, ElementsAre(Pair(kBeforeSpreadHitEvent, kMasters),
                                    Pair(kBeforeLayerHitEvent, kOverridableMasters),
                                    Pair(kAfterLayerHitEvent, kOverridableMasters),
                                    Pair(kAfterSpreadHitEvent, kMasters)));

    handled = kBeforeSpreadHitEvent;
    EXPECT_THAT(At({50, 50}), ElementsAre(masterItem));
    // With all hits wanted, an answer before the spread does not end the walk; the plug-in's item
    // merely comes first.
    EXPECT_THAT(At({50, 50}, Hits::kAll), ElementsAre(masterItem, frame));
    handled = kAfterLayerHitEvent;
    EXPECT_THAT(At({50, 50}, Hits::kAll), ElementsAre(frame, masterItem));
    // An answer before the layer takes the place of the layer's own search, so the frame is
    // missing from the list. With an invalid UID the layer is still skipped, and the result is
    // empty.
    handled = kBeforeLayerHitEvent;
    EXPECT_THAT(At({50, 50}, Hits::kAll), ElementsAre(masterItem));
    found = kInvalidUID;
    EXPECT_THAT(At({50, 50}), IsEmpty());
}

TEST_F(HitTesting, AnAdornmentOverAnItemListsItOnlyWhenNothingIsListedYet)
{
    // Accepts when the order being asked about equals its own, so changing the field selects the
    // pass in which the adornment counts as hit.
    struct Badge : CLXUnknown<IAdornmentShape> {
        using CLXUnknown::CLXUnknown;

        bool16 Accept(IBaseVisitor*) override { return As<SelfAdorned>(this)->askedOrder == order; }

        AdornmentDrawOrder order = kOverShape;
    };
    const Node* other = AddFrame(layout.layer, {200, 200, 300, 300});
    // None of the three has an area of its own at the point, so a hit on it can come from the
    // badge alone.
    for (const Node* item :
         {AddFrame(layout.layer, {}), AddNode(layout.layer, kGroupBoss), AddImage(layout.layer, {})}) {
        Put<SelfAdorned>(item);
        auto* badge = Put<Badge>(item);
        As<Node>(item)->NoteChange();
        // The callback set in the previous turn would put the other frame into the list first, so
        // it is cleared before the badge is tried alone.
        The<Drawing>().onHitEvent = nullptr;
        EXPECT_THAT(At({50, 50}), ElementsAre(item));

        The<Drawing>().onHitEvent = [&](ClassID event, int32, HitRecord& record, bool16&) {
            record.uid = GetUID(other);
            return event == kBeforeSpreadHitEvent;
        };
        EXPECT_THAT(At({50, 50}), ElementsAre(other));
        // An adornment accepted for any order is listed after an earlier hit too, even though the
        // search asked for the first hit.
        badge->order = IAdornmentShape::kAnyOrder;
        EXPECT_THAT(At({50, 50}), ElementsAre(other, item));
        As<Node>(item)->RemoveFromParent();
    }
}

TEST_F(HitTesting, ReachesWhatStandsInTextInsideItsHoldersBounds)
{
    struct Parcel : CLXUnknown<IParcelBounds> {
        using CLXUnknown::CLXUnknown;
        LXRect GetBounds() const override { return {0, 0, 50, 50}; }
    };
    struct Owned : CLXUnknown<IOwnedItemData> {
        using CLXUnknown::CLXUnknown;
        LXRect GetBounds() const override { return {0, 0, 50, 50}; }

        // The expected centre is in the holder's coordinates: (125, 25) less the shift of 100.
        // Returning the child twice checks that it is still listed once.
        R8Vector<InterfacePtr<IVisitorHelper>> QueryChildrenIn(const LXRect& area, bool16) const override
        {
            EXPECT_EQ(area.Center(), LXPoint(25, 25));
            const InterfacePtr<IVisitorHelper> child{Peek<IHierarchy>(this)->QueryChild(0)};
            return {child, child};
        }
    };
    Node* parcel = AddSpecial(&IBaseHandler::HandleParcelItem);
    Put<Marker>(parcel, kParcelMarkerIID);
    Put<Parcel>(parcel);
    Node* owned = AddSpecial(&IBaseHandler::HandleOwnedItem);
    Put<Owned>(owned);
    Node* anchored = AddSpecial(&IBaseHandler::HandleWaxAnchoredElementItem);
    Put<Owned>(anchored, kAnchoredElementDataIID);
    Node* inLine = AddSpecial(&IBaseHandler::HandleInlineItem);

    const LXRect box{0, 0, 100, 50};
    // Listed against the order in which the holders were added, because the topmost item is found
    // first.
    const Node* frames[] = {AddFrame(inLine, box), AddFrame(anchored, box), AddFrame(owned, box),
                            AddFrame(parcel, box)};
    EXPECT_THAT(At({125, 25}, Hits::kAll), testing::ElementsAreArray(frames));
    // At 75 in the holders' coordinates the point is within the 100 wide frames but beyond the
    // bounds of 50 that three holders report. The inline reports none, so its frame is still hit.
    EXPECT_THAT(At({175, 25}, Hits::kAll), ElementsAre(frames[0]));
    AddFrame(inLine, box);
    EXPECT_THAT(At({175, 25}), IsEmpty()) << "an inline holds one item";
}

TEST_F(HitTesting, OnlyASmallRectangleHitsTextOnAPath)
{
    struct TextOnPath : CLXUnknown<ITextOnPathData> {
        using CLXUnknown::CLXUnknown;
        UID GetTextUID() const override { return kInvalidUID; }
        // Accepts one exact point, which proves the conversion: window (6, 6) at zoom 2 is (3, 3)
        // in the layout, and undoing the shift of -10 gives (3, 13).
        bool16 HitTest(const LXPoint& point, LXReal tolerance, int32) const override
        {
            return point == LXPoint{3, 13} && tolerance >= 6;
        }
    };
    Node* path = AddFrame(layout.layer, {});
    path->SetInnerToParent(LXMatrix::Translation({0, -10}));
    Put<TextOnPath>(path);
    layout.Zoom(2);
    NonMarkingRVXGraphicsContext context{layout.view};
    const auto hits = [&](LXReal reach) {
        return LenientHandler{nullptr}.HitTestTextOnPath(Peek<IShape>(path), IAdornmentShape::kAnyOrder,
                                                         GraphicsDataPtr{&context},
                                                         LXRect{6, 6, 6, 6}.Grown(reach));
    };
    // A reach of 6 makes a rectangle 12 wide, which still counts as small; 6.25 makes it 12.5 and
    // is refused, although its centre is the same.
    EXPECT_TRUE(hits(6));
    EXPECT_FALSE(hits(6.25));
}

TEST_F(HitTesting, AHandlerThatEndsInMidWalkRestoresThePortOnce)
{
    NonMarkingRVXGraphicsContext context{layout.view};
    GraphicsDataPtr graphics{&context};
    const int32 before = SaveDepth();
    {
        BaseHitTestHandlerImpl handler{nullptr};
        handler.InitHandler(graphics, Peek<IShape>(layout.spread));
        // The copy shares the one saved state. If both destructors restored it, the depth after
        // the block would be one less than before.
        const BaseHitTestHandlerImpl copy{handler};
        EXPECT_EQ(SaveDepth(), before + 1);
    }
    EXPECT_EQ(SaveDepth(), before);
}

} // namespace
