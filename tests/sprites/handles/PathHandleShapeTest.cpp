/*
 * Checks the handles of a path: which anchors and direction handles appear for a given selection,
 * which of them can be hit, and which tracker a hit leads to. The fixture's oval has four points,
 * and Shown and Hittable turn its state into short strings, one group for each point, so a case
 * can set what is drawn beside what can be grabbed. The two differ on purpose, since some handles
 * are drawn without being offered.
 */
#include "platform/host/LayoutUtils.h"
#include "platform/host/selection/ConcreteSelection.h"
#include "sample/layout/Shapes.h"
#include "standin/graphics/Port.h"
#include "tests/sprites/handles/HandleTest.h"

namespace {

constexpr PointSelector Segment(int32 point)
{
    return {0, point, kSegmentAfterPoint};
}

struct PathHandles : HandleTest {
    // Without fill and stroke the oval paints nothing of its own, so a probed pixel tells the
    // handles from bare paper. The members are already initialised when this body runs.
    PathHandles() { Peek<Looks>(oval)->fill = Peek<Looks>(oval)->stroke = std::nullopt; }

    /// For each point: < and > for its left and right handles, and between them # for a solid anchor and o for
    /// a hollow one.
    std::string Shown()
    {
        std::string shown;
        for (int32 i = 0; i < 4; ++i) {
            const LXPathPoint point = geometry->GetPoint(0, i);
            const auto hasLineTo = [&](const LXPoint& end) {
                // Three quarters of the way out, the probe is clear of the square at the anchor
                // and still short of the handle's end.
                return Pixel(point.anchor * 0.25 + end * 0.75) == kInk;
            };
            EXPECT_EQ(Pixel(point.anchor, {1, 1}), kInk) << "every anchor has a square";
            shown += i ? " " : "";
            shown += hasLineTo(point.left) ? "<" : "";
            shown += Pixel(point.anchor) == kInk ? "#" : "o";
            shown += hasLineTo(point.right) ? ">" : "";
        }
        return shown;
    }

    /// Likewise for the handles that can be hit.
    std::string Hittable()
    {
        std::string hits;
        for (int32 i = 0; i < 4; ++i) {
            hits += i ? " " : "";
            for (const auto part : {kLeftDirectionPoint, kAnchorPoint, kRightDirectionPoint}) {
                // The hit must name this very point and part; another handle answering at the same
                // place does not count. The part then serves as an index into the string, which
                // relies on left, anchor and right being 0, 1 and 2.
                if (Hit(shape, geometry->GetPoint(0, i).GetPoint(part)) == PointSelector{0, i, part})
                    hits += "<.>"[part];
            }
        }
        return hits;
    }

    Node* oval = AddOval(layout.layer, {100, 100, 300, 300});
    IPathGeometry* geometry = Peek<IPathGeometry>(oval);
    IHandleShape* shape = Peek<IHandleShape>(oval, kPathHandleShapeIID);
};

TEST_F(PathHandles, ShowAndOfferTheDirectionHandlesBesideWhatIsSelected)
{
    // A single selected anchor offers both its handles, while its neighbours merely show the ones
    // that face it. With several anchors selected, nothing but anchors can be hit. Segment 3 runs
    // from the last point back to the first, so it vanishes when the path is open, and indices
    // outside the path are ignored.
    const struct {
        R8Vector<PointSelector> selected;
        bool isOpen;
        const char* shown;
        const char* hittable;
    } cases[] = {
        {{}, false, "o o o o", ". . . ."},
        {{Anchor(1)}, false, "o> <#> <o o", ". <.> . ."},
        {{Anchor(1), Anchor(2)}, false, "o> # # <o", ". . . ."},
        {{Anchor(0), Anchor(1), Anchor(2), Anchor(3)}, false, "# # # #", ". . . ."},
        {{Segment(1)}, false, "o o> <o o", ". .> <. ."},
        {{Segment(3)}, false, "<o o o o>", "<. . . .>"},
        {{Anchor(3)}, false, "<o o o> <#>", ". . . <.>"},
        {{Anchor(3)}, true, "o o o> <#>", ". . . <.>"},
        {{Segment(3), Anchor(9), Anchor(-1)}, true, "o o o o", ". . . ."},
    };
    for (const auto& [selected, isOpen, shown, hittable] : cases) {
        // The cases share one path, so each has to set this anew.
        geometry->SetPathOpen(0, isOpen);
        layout.SelectPoints(oval, selected);
        EXPECT_EQ(Shown(), shown);
        EXPECT_EQ(Hittable(), hittable) << shown;
    }
}

TEST_F(PathHandles, APlainPointHasNoHandlesAndSolidAnchorsLastUntilPathsAreEdited)
{
    LXPathPoint point = geometry->GetPoint(0, 1);
    // Only the type changes; the direction points keep their places, so it is the type that hides
    // the handles.
    point.type = kPlainPoint;
    geometry->SetPoint(0, 1, point);
    The<HandlePreferences>().prefersSolidAnchors = true;
    layout.SelectPoints(oval, {Anchor(1)});
    EXPECT_EQ(Shown(), "#> # <# #");
    EXPECT_EQ(Hittable(), ". . . .");
    EXPECT_EQ(Pixel({200, 200}), kInk);

    UtilsBoss::QueryUtils<ILayoutUtils>()->SetPathEditMode(true);
    // Pixel merely idles, so a repaint has to be asked for before the new mode can show.
    layout.view->Invalidate();
    EXPECT_EQ(Shown(), "o> # <o o");
    EXPECT_EQ(Pixel({200, 200}), kPaper);
}

TEST_F(PathHandles, HitTheLaterPointTheCenterAndTheOutline)
{
    EXPECT_EQ(Hit(shape, {200, 200}), (PointSelector{-1, -1}));
    // On a circle of radius 100 about (200, 200), the point at 45 degrees is about (270.7, 129.3).
    // The centre counts as part of the outline as well.
    EXPECT_TRUE(HitsOutline(shape, {271, 129}) && HitsOutline(shape, {200, 200}));
    EXPECT_FALSE(HitsOutline(shape, {280, 120}) || HitsOutline(shape, {400, 200}));
    EXPECT_EQ(shape->GetPaintedHandleBounds({}), LXRect(94, 94, 306, 306));

    EXPECT_EQ(Hit(shape, {300, 200}, {4, 0}), Anchor(1));
    EXPECT_FALSE(Hit(shape, {300, 200}, {5, 0}));
    // Content inside the frame widens the reach: the miss at 5 pixels just above becomes a hit.
    AddImage(oval, {100, 100, 300, 300});
    EXPECT_EQ(Hit(shape, {300, 200}, {5, 0}), Anchor(1)) << "a frame with content is easier to hit";

    // One unit from the anchor of path 0, so both are under the pointer and the later path wins.
    geometry->AppendPoint(geometry->AddPath(), LXPathPoint::Plain({301, 200}));
    EXPECT_EQ(Hit(shape, {300, 200}), (PointSelector{1, 0}));

    geometry->RemoveAllPaths();
    EXPECT_TRUE(shape->GetPaintedHandleBounds({}).IsEmpty());
}

TEST_F(PathHandles, TheFlagsChooseTheTracker)
{
    constexpr ClassID kPointMover = ClassID::Named("PointMover");
    constexpr ClassID kItemMover = ClassID::Named("ItemMover");
    constexpr ClassID kTextMover = ClassID::Named("TextMover");
    Register(kSplineBoss, kPathPointTrackerKind, kPointMover);
    Register(kSplineBoss, kMoveTrackerKind, kItemMover);
    Register(kSpecialMoveClass, kSpecialMoveTrackerKind, kTextMover);
    layout.SelectPoints(oval, {Anchor(1)});

    const LXPoint handle = geometry->GetPoint(0, 1).right;
    const auto tracker = shape->QueryTracker(layout.view, handle, 0, Hit(shape, handle).value());
    ASSERT_EQ(GetClass(tracker), kPointMover);
    EXPECT_EQ(Peek<IResizeTrackerData>(tracker)->GetHandleID(), (PointSelector{0, 1, kRightDirectionPoint}));

    EXPECT_EQ(GetClass(shape->QueryTracker(layout.view, {}, 0, {-1, -1})), kPointMover);
    // With this flag, a press on an anchor moves the whole item instead of the point.
    EXPECT_EQ(GetClass(shape->QueryTracker(layout.view, {}, IHandleShape::kMoveItem, Anchor(1))), kItemMover);
    AddNode(layout.layer, kInlineBoss)->Insert(oval);
    EXPECT_EQ(GetClass(shape->QueryTracker(layout.view, {}, IHandleShape::kMoveItem, Anchor(1))), kTextMover);
}

TEST_F(PathHandles, ManyAnchorsArePaintedInBatches)
{
    struct CountingPort : Port {
        using Port::Port;

        void Fill() override
        {
            // Counted before the base class fills, while the path is still in the port's state.
            batches.push_back(GetState().path.Figures().size());
            Port::Fill();
        }

        std::vector<std::size_t> batches;
    };
    const auto boss = NewBoss(kPortBoss);
    const auto* port = Put<CountingPort>(boss);
    // Leaves the anchors' squares as the only things to be filled.
    The<HandlePreferences>().showsCenterHandle = false;
    const Node* path = AddPath(layout.layer, std::vector(900, LXPathPoint::Plain({})), /*isOpen=*/true);
    R8Vector<PointSelector> selected;
    for (int32 i = 0; i < 300; ++i)
        selected.push_back(Anchor(i));
    layout.SelectPoints(path, selected);

    RVXGraphicsContext context{Peek<IViewPort>(boss), layout.view, nullptr};
    Peek<IHandleShape>(path, kPathHandleShapeIID)
        ->DrawHandleShape(GraphicsDataPtr{&context}, Peek<IConcreteSelection>(ItemSelectionOf(layout.view)),
                          IHandleShape::kNoDrawFlags);
    // At most 251 squares go into one fill. The 600 unselected anchors come first, as 251 + 251 +
    // 98, and then the 300 selected ones, as 251 + 49; the two kinds never share a batch.
    EXPECT_THAT(port->batches, ElementsAre(251, 251, 98, 251, 49));
}

} // namespace
