/*
 * Plays a swatch list in which a click applies a colour. The swatches are added before the panel
 * lists them.
 */
#include "sample/lists/Lists.h"
#include "sample/scenes/Scenes.h"
#include "sample/swatches/Swatches.h"
#include "standin/host/Documents.h"
#include "standin/host/selection/GraphicState.h"
#include "standin/host/swatches/Swatches.h"
#include "standin/toolkit/Widgets.h"

using namespace standin;

void sample::PlaySwatchesBesideStyles(Stage& stage)
{
    SwatchList& swatches = SwatchesOf(nullptr);
    swatches.AddSpecialSwatches();
    swatches.Add("Brick", {0.72, 0.25, 0.18});
    swatches.Add("Saffron", {0.96, 0.72, 0.15});
    const UIDRef moss = swatches.Add("Moss", {0.36, 0.55, 0.27});
    swatches.Add("Harbour at nightfall, second proof", {0.13, 0.3, 0.52});

    const IControlView* panel = ShowInWindow(
        {.boss = kPanelBoss, .frame = {0, 0, 232, 186}, .children = {SwatchPanel({16, 16, 216, 170})}},
        "Swatches", {420, 100});
    ListSwatches(panel, moss.dataBase);
    stage.user.Idle();

    // The list starts 16 below the panel's top, and 5.5 cells further is the middle of row 5.
    // "Moss" is the third colour added, so three rows stand above the first colour.
    stage.user.Click({panel, {100, 16 + 5.5 * kListCellHeight}});
    Require(RenderObjectsOf(nullptr).GetRenderObject(kColorSwatchBoss) == moss.uid, "a click applies a swatch");
}
