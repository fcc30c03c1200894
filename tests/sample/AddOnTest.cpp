#include "tests/support/HostTest.h"

#include "platform/host/dialogs/DialogController.h"
#include "sample/SamplePlugIn.h"
#include "sample/dialogs/Dialogs.h"

// Two plug-ins of one's own, made against the order of their names, as two folders' sources may be.

namespace {

constexpr ClassID kEarlierPanelBoss = ClassID::Named("EarlierPanelBoss");
constexpr ClassID kLaterPanelBoss = ClassID::Named("LaterPanelBoss");

void DefineLater()
{
    DefineBoss(kLaterPanelBoss).Like(kEarlierPanelBoss);
}

void DefineEarlier()
{
    DefineBoss(kEarlierPanelBoss).Like(kDialogPanelBoss);
}

void PlayNothing(Stage&) {}

const AddOn kLater{"later", DefineLater, {{"later-b", PlayNothing}, {"later-a", PlayNothing}}};
const AddOn kEarlier{"earlier", DefineEarlier, {{"earlier", PlayNothing}}};

using AddOns = HostTest;

TEST_F(AddOns, JoinTheSampleInTheOrderOfTheirNames)
{
    EXPECT_TRUE(CreateObject<IDialogController>(kLaterPanelBoss)) << "defined after the sample and each other";

    // Other add-ons may come between.
    std::vector<std::string> names;
    for (const Scene& scene : GetSamplePlugIn()->scenes)
        names.push_back(scene.name);
    const auto placeOf = [&](std::string_view name) { return std::ranges::find(names, name) - names.begin(); };
    EXPECT_LT(placeOf("views"), placeOf("earlier")) << "the sample's own come first";
    EXPECT_LT(placeOf("earlier"), placeOf("later-b"));
    EXPECT_LT(placeOf("later-b"), placeOf("later-a"));
}

} // namespace
