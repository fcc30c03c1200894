/*
 * Plays the editing of an object style in its dialog. The user's steps are queued before the
 * dialog runs, and the last of them, the click on OK, ends it. The style's attributes are read
 * after that.
 */
#include "platform/toolkit/PanelControlData.h"
#include "sample/dialogs/objectstyles/ObjectStylesDialog.h"
#include "sample/scenes/Scenes.h"
#include "standin/host/objectstyles/ObjectStyles.h"

using namespace standin;

namespace sample {

// Finds the style by name, so it counts on PlayStyleDialog having added "Photo frame".
void RunObjectStyleDialog()
{
    RunDialog(NewDialog(ObjectStylesPanel("Photo frame")));
}

void PlayStyleDialog(Stage& stage)
{
    constexpr XPAttributeType kDropShadowMode = 4;

    User& user = stage.user;
    const ILXUnknown* style = ObjectStyles().AddStyle("Photo frame");
    const auto dialog = NewDialog(ObjectStylesPanel("Photo frame"));
    const IControlView* panel = dialog->GetDialogPanel();

    // The steps refer to locals of this function, which are still there when RunDialog plays them.
    user.Then([&] {
        user.Click(RowOfStylePanel(panel, kFillStylePanel));
        user.Click(BoxOfStylePanel(panel, kCornersStylePanel));
        // The row is clicked as well as the box, because the strength field is looked for in this
        // category's own panel.
        user.Click(RowOfStylePanel(panel, kDropShadowStylePanel));
        user.Click(BoxOfStylePanel(panel, kDropShadowStylePanel));
        user.ReplaceText(FindDescendant(InFrontDialog(StylePanelID(kDropShadowStylePanel)), kStrengthFieldID),
                         "75");
        user.Key(kVirtualTabKey);
        user.Click(InFrontDialog(kPreviewButtonWidgetID));
        user.Idle();
        stage.TakePicture();
        user.Click(InFrontDialog(kOKButtonWidgetID));
    });
    RunDialog(dialog);
    Require(EffectAttributeOf(style, kDropShadowMode).integer == 1, "the style has the drop shadow");
    Require(EffectAttributeOf(style, kStrengthAttribute).real == 75, "the style has the panel's setting");
}

} // namespace sample
