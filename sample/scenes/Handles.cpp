/*
 * Plays selected page items in two layout windows. The first has a turned frame, an image that
 * overhangs its picture frame, and a text frame with both ports set, and is also used for a hit
 * test. The second shows an oval at 300% with its points selected.
 */
#include "platform/host/layout/HandleUtils.h"
#include "sample/layout/Layout.h"
#include "sample/layout/Shapes.h"
#include "sample/scenes/Scenes.h"

using namespace standin;

void sample::PlayHandles(Stage& stage)
{
    const LayoutWindow boxes{{420, 300}, {15, 15, 405, 285}, "Boxes and ports"};
    Node* turned = AddFrame(boxes.layer, {50, 50, 170, 120});
    Rotate(turned, -15);
    Node* picture = AddFrame(boxes.layer, {240, 50, 360, 120});
    Node* image = AddImage(picture, {225, 65, 335, 135});
    Node* text = AddTextFrame(AddLayer(boxes.spread, {0.1, 0.55, 0.1}), {50, 170, 360, 255});
    Peek<Looks>(text)->fill.reset();
    As<Frame>(text)->portState = ITextFramePortUtils::kInPortLinked | ITextFramePortUtils::kOutPortRed;
    boxes.Select({turned, image, text});

    // The point {280, 90} lies in the frame (240 to 360, 50 to 120) as well as in the image (225
    // to 335, 65 to 135).
    const auto hit =
        Peek<IPageItemHitTest>(boxes.view)
            ->QueryItemAt({280, 90}, kSelectionHitTestBoss, kPageItemMarkerIID, IPageItemHitTest::kExactly);
    Require(GetUID(hit) == GetUID(image), "a point on the image hits the image, and not its frame");

    const LayoutWindow points{{300, 300}, {5, 5, 95, 95}, "Points at 300%", {540, 100}};
    points.Zoom(3);
    Node* oval = AddOval(points.layer, {20, 25, 80, 75});
    Peek<Looks>(oval)->stroke.reset();
    Rotate(oval, 20);
    points.SelectPoints(oval, {{0, 1}});
    stage.user.Idle();
}
