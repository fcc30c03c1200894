#include "sample/dialogs/AlertViews.h"
#include "sample/dialogs/MarginsDialog.h"
#include "sample/scenes/Scenes.h"

using namespace standin;

void sample::PlayDialogs(Stage& stage)
{
    UseClientAlerts();
    User& user = stage.user;
    const auto dialog = NewDialog(MarginsPanel(/*withPreview=*/true));
    dialog->SetDialogPositioningAlgorithm(IDialog::kNotPositioned);
    Peek<IWindow>(dialog)->SetPosition(680, 384, /*bringToFront=*/false);

    const auto answerWarning = [&] {
        user.Click(InFrontDialog(kDontShowAgainCheckBoxID));
        user.Idle();
        stage.TakePicture();
        user.Key(kVirtualReturnKey);
    };
    user.Then([&] {
        user.Type("48");
        user.Click(InFrontDialog(kPreviewButtonWidgetID));
        Require(The<PageMargins>().top == 48, "the preview shows the new margin");

        user.ReplaceText(InFrontDialog(kBottomMarginID), "4");
        user.Then(answerWarning);
        user.Click(InFrontDialog(kOKButtonWidgetID));
    });
    RunDialog(dialog);
    Require(The<PageMargins>().bottom == 4, "the accepted margin is applied");
}
