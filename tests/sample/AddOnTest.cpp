/*
 * Registers two add-ons as static objects and checks that the sample takes them in by name,
 * whatever order they were constructed in. The later one's boss builds on the earlier one's, so
 * creating it shows that the definitions ran in the right order, and the list of scenes shows the
 * same for the scenes.
 */
#include "tests/support/HostTest.h"

#include "platform/host/dialogs/DialogController.h"
#include "sample/SamplePlugIn.h"
#include "sample/dialogs/Dialogs.h"
#include "sample/scenes/Scenes.h"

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

// Constructed before kEarlier, with its scenes out of alphabetical order. The expected order is
// earlier, later-b, later-a, which neither the order of construction nor sorting the scenes by
// name would give.
const AddOn kLater{"later", DefineLater, {{"later-b", PlayNothing}, {"later-a", PlayNothing}}};
const AddOn kEarlier{"earlier", DefineEarlier, {{"earlier", PlayNothing}}};

using AddOns = HostTest;

std::vector<std::string_view> NamesOf(std::span<const Scene> scenes)
{
    std::vector<std::string_view> names;
    for (const Scene& scene : scenes)
        names.push_back(scene.name);
    return names;
}

TEST_F(AddOns, JoinTheSampleInTheOrderOfTheirNames)
{
    EXPECT_TRUE(CreateObject<IDialogController>(kLaterPanelBoss)) << "defined after the sample and each other";

    const std::vector<std::string_view> names = NamesOf(GetSamplePlugIn()->scenes);
    const std::vector<std::string_view> own = NamesOf(OwnScenes());
    // Taking the first own.size() names is undefined when there are fewer, so the test must stop
    // here.
    ASSERT_GE(names.size(), own.size());
    EXPECT_THAT(std::span{names}.first(own.size()), testing::ElementsAreArray(own))
        << "the sample's own come first";

    // Other add-ons may come between.
    const auto placeOf = [&](std::string_view name) { return std::ranges::find(names, name) - names.begin(); };
    EXPECT_LT(placeOf("earlier"), placeOf("later-b"));
    EXPECT_LT(placeOf("later-b"), placeOf("later-a"));
}

} // namespace
