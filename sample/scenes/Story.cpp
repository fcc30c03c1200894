/*
 * Plays typing at the caret and selecting by words in a window with two stories.
 */
#include "sample/scenes/Scenes.h"
#include "sample/writing/Stories.h"

using namespace standin;

void sample::PlayStory(Stage& stage)
{
    const StoryWindow window{
        {"Every character of a story view is as wide as any other, so that the lines of a long "
         "story stand in even columns.\rA click places the caret.",
         "A second story, with a table \x16\x17\x17 and words that were deleted."},
        {460, 230},
        "Notes"};
    window.StoryAt(1)->MarkDeleted({43, 5});

    const auto at = [&](int32 index) { return Place{window.view, window.PointAt(index)}; };
    // The first story has 139 characters, counting its \r, so this puts the caret after the last
    // one.
    stage.user.Click(at(139));
    stage.user.Type(" Typing goes in where it stands.");
    Require(window.TextOf().ToUTF8().ends_with("caret. Typing goes in where it stands."),
            "the typed text is in");

    stage.user.Click(at(6));
    // The click count of 2 makes the drag go by words. Index 22 is inside "story", which spans 21
    // to 26, so the selection grows to 26.
    stage.user.Press(at(6), kNoModifiers, 2);
    stage.user.MoveTo(at(22));
    stage.user.Release();
    Require(window.Selection()->GetRange() == RangeData{6, 26}, "the drag selects whole words");
    stage.user.Idle();
}
