#include "platform/toolkit/ListBox.h"
#include "sample/dialogs/AlertViews.h"
#include "sample/dialogs/MarginsDialog.h"
#include "sample/dialogs/SelectableDialogs.h"
#include "sample/lists/Lists.h"
#include "sample/scenes/Scenes.h"

using namespace standin;

namespace sample {

namespace {

constexpr ServiceID kDocumentSetupService = ServiceID::Named("DocumentSetupService");

Widget PageOfOneOption(WidgetID id, const LXString& name, const LXString& option)
{
    return {.boss = kDialogPageBoss,
            .id = id,
            .frame = {0, 0, 220, 56},
            .text = name,
            .children = {{kCheckBoxBoss, kUnnamedWidgetID, {16, 16, 204, 40}, option}}};
}

InterfacePtr<IDialog> NewDocumentSetupDialog()
{
    OfferPage(kDocumentSetupService, PageOfOneOption(WidgetID{11}, "Pages", "Facing pages"));
    OfferPage(kDocumentSetupService, MarginsPage(WidgetID{12}));
    OfferPage(kDocumentSetupService, PageOfOneOption(WidgetID{13}, "Guides", "Snap to guides"));

    Widget panel = SelectableDialogPanel("Document Setup", kDocumentSetupService);
    panel.children.push_back(PreviewCheckBox({380, 88}));
    return NewDialog(panel);
}

} // namespace

void PlayDialogs(Stage& stage)
{
    UseClientAlerts();
    User& user = stage.user;
    const auto dialog = NewDocumentSetupDialog();
    dialog->SetDialogPositioningAlgorithm(IDialog::kNotPositioned);
    Peek<IWindow>(dialog)->SetPosition(620, 320, /*bringToFront=*/false);

    const auto answerWarning = [&] {
        user.Click(InFrontDialog(kDontShowAgainCheckBoxID));
        user.Idle();
        stage.TakePicture();
        user.Key(kVirtualReturnKey);
    };
    user.Then([&] {
        user.Idle();
        user.Click({InFrontDialog(kPageListID), {20, kListCellHeight * 1.5}});
        user.ReplaceText(InFrontDialog(kTopMarginID), "48");
        user.Click(InFrontDialog(kPreviewButtonWidgetID));
        Require(The<PageMargins>().top == 48, "the preview shows the new margin");

        user.ReplaceText(InFrontDialog(kBottomMarginID), "4");
        user.Then(answerWarning);
        user.Click(InFrontDialog(kOKButtonWidgetID));
    });
    RunDialog(dialog);
    Require(The<PageMargins>().bottom == 4, "the accepted margin is applied");
}

} // namespace sample
