/*
 * Runs a document setup dialog made of selectable pages, and plays a user working through it. The
 * pages are offered to a service that the dialog panel is built from, so they must be offered
 * before the dialog is made. The user's steps are queued ahead of RunDialog and act while it runs.
 * The margins are checked once during the preview and again after the dialog is accepted.
 */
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

void OfferDocumentSetupPages()
{
    // Margins comes second in the order of offering, and the scene picks it from the page list by
    // that position.
    OfferPage(kDocumentSetupService, PageOfOneOption(WidgetID{11}, "Pages", "Facing pages"));
    OfferPage(kDocumentSetupService, MarginsPage(WidgetID{12}));
    OfferPage(kDocumentSetupService, PageOfOneOption(WidgetID{13}, "Guides", "Snap to guides"));
}

InterfacePtr<IDialog> NewDocumentSetupDialog()
{
    Widget panel = SelectableDialogPanel("Document Setup", kDocumentSetupService);
    panel.children.push_back(PreviewCheckBox({380, 88}));
    const auto dialog = NewDialog(panel);
    // Turns off automatic placing, so the position set on the next line holds.
    dialog->SetDialogPositioningAlgorithm(IDialog::kNotPositioned);
    Peek<IWindow>(dialog)->SetPosition(620, 320, /*bringToFront=*/false);
    return dialog;
}

} // namespace

void RunDocumentSetupDialog()
{
    // Offers no pages itself: they must have been offered beforehand, as PlayDialogs does.
    RunDialog(NewDocumentSetupDialog());
}

void PlayDialogs(Stage& stage)
{
    UseClientAlerts();
    User& user = stage.user;
    OfferDocumentSetupPages();
    const auto dialog = NewDocumentSetupDialog();

    const auto answerWarning = [&] {
        user.Click(InFrontDialog(kDontShowAgainCheckBoxID));
        user.Idle();
        stage.TakePicture();
        user.Key(kVirtualReturnKey);
    };
    user.Then([&] {
        user.Idle();
        // One and a half cells of 17 down is 25.5, the middle of the second row, which is the
        // Margins page.
        user.Click({InFrontDialog(kPageListID), {20, kListCellHeight * 1.5}});
        user.ReplaceText(InFrontDialog(kTopMarginID), "48");
        user.Click(InFrontDialog(kPreviewButtonWidgetID));
        Require(The<PageMargins>().top == 48, "the preview shows the new margin");

        user.ReplaceText(InFrontDialog(kBottomMarginID), "4");
        // Queued before the click on OK, since that click raises the warning that these steps
        // answer.
        user.Then(answerWarning);
        user.Click(InFrontDialog(kOKButtonWidgetID));
    });
    RunDialog(dialog);
    Require(The<PageMargins>().bottom == 4, "the accepted margin is applied");
}

} // namespace sample
