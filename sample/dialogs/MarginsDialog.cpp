/*
 * Edits the host's page margins, either in a dialog of its own or as a page of a selectable
 * dialog. The table kFields pairs each edit box with a member of PageMargins, and the controller
 * walks it to fill, validate and apply the fields. Validation has to come first, because applying
 * converts the entries without checking them again. Each margin is then set by a command that
 * records how to undo itself.
 */
#include "sample/dialogs/MarginsDialog.h"

#include "dialogs/base/CDialogController.h"
#include "platform/host/Subject.h"
#include "platform/host/dialogs/Alerts.h"
#include "standin/host/Bosses.h"
#include "standin/host/Commands.h"

using namespace standin;

namespace sample {

namespace {

constexpr ClassID kMarginsPanelBoss = ClassID::Named("MarginsPanelBoss");
constexpr ClassID kMarginsPageBoss = ClassID::Named("MarginsPageBoss");
constexpr LXReal kNarrowestPrintable = 9;
constexpr int32 kNarrowMarginWarning = 1;

using Margin = LXReal PageMargins::*;
// The order is the order of validation, so a bad top margin is reported before a bad bottom one. A
// new margin needs an entry here and an edit box with the same ID in MarginsPage.
constexpr KeyValuePair<WidgetID, Margin> kFields[] = {{kTopMarginID, &PageMargins::top},
                                                      {kBottomMarginID, &PageMargins::bottom}};

class SetMarginCommand : public Command {
public:
    SetMarginCommand(ILXUnknown* boss, Margin margin, LXReal value)
        : Command(boss), fMargin(margin), fValue(value)
    {
    }

protected:
    ErrorCode Do() override
    {
        LXReal& margin = The<PageMargins>().*fMargin;
        // The exchange writes the new value and keeps the old one in a single step: going from 36
        // to 12 leaves 12 in the margin and 36 in before. The lambda refers to the host's margin
        // and not to the command, so it does not need the command to live on.
        RecordUndo([&margin, before = std::exchange(margin, fValue)] { margin = before; });
        return kSuccess;
    }

private:
    Margin fMargin;
    LXReal fValue;
};

LXString TextOfMargin(LXReal margin)
{
    LXString text;
    text.AppendNumber(margin);
    return text;
}

bool UserAcceptsNarrowMargin()
{
    const int16 answer = CAlert::WarningAlertWithDontShowAgain(
        "Most printers cannot reach a margin this narrow.", kNarrowMarginWarning, /*hasCancel=*/true);
    // Both forms of OK accept the margin; any other answer, Cancel included, rejects the entry.
    return answer == CAlert::kOK || answer == CAlert::kOKAndNeverAgain;
}

/// A number that is not negative; one narrower than printers reach only when the user accepts it.
bool IsAcceptableMargin(const LXString& entry)
{
    bool16 isNumber = true;
    const LXReal value = entry.GetAsDouble(&isNumber);
    // The flag is tested first because the value means nothing when the text is no number. An
    // entry of -1 fails here, 0 and 8.5 go on to the question below, and 9 passes without one.
    if (!isNumber || value < 0)
        return false;
    if (value < kNarrowestPrintable)
        return UserAcceptsNarrowMargin();
    return true;
}

class MarginsController : public CDialogController {
public:
    using CDialogController::CDialogController;

protected:
    void InitializeDialogFields(IActiveContext*) override
    {
        for (const auto& [field, margin] : kFields)
            SetTextControlData(field, TextOfMargin(The<PageMargins>().*margin));
    }

    // Stops at the first field that fails and returns its ID, so later fields are not checked. The
    // warning can come up during this step, once for each narrow margin.
    WidgetID ValidateDialogFields(IActiveContext*) override
    {
        for (const auto& [field, margin] : kFields) {
            if (!IsAcceptableMargin(GetTextControlData(field)))
                return field;
        }
        return kAllFieldsValid;
    }

    void ApplyDialogFields(IActiveContext*, const WidgetID&) override
    {
        for (const auto& [field, margin] : kFields)
            CmdUtils::ProcessCommand(Make<SetMarginCommand>(margin, GetTextControlData(field).GetAsDouble()));
    }
};

} // namespace

void DefineMarginsDialog()
{
    DefineBoss(kMarginsPanelBoss).Like(kDialogPanelBoss).With<MarginsController>();
    // The page keeps the controller but drops the observer, as it has no buttons of its own to
    // watch.
    DefineBoss(kMarginsPageBoss).Like(kMarginsPanelBoss).Without(IObserver::kIID);
}

Widget MarginsPage(WidgetID id)
{
    return {
        .boss = kMarginsPageBoss,
        .id = id,
        .frame = {0, 0, 186, 128},
        .text = "Margins",
        .children = {Label({16, 16, 76, 40}, "Top:", kTopMarginID),
                     {kEditBoxBoss, kTopMarginID, {80, 16, 170, 40}},
                     Label({16, 48, 76, 72}, "Bottom:", kBottomMarginID),
                     {kEditBoxBoss, kBottomMarginID, {80, 48, 170, 72}}},
    };
}

Widget MarginsPanel(bool withPreview)
{
    // Starts from the page so that both forms have the same fields, then goes back to the class
    // with the observer, which the buttons need. The frame grows from 186 to 300 because the
    // buttons run from 196 to 284.
    Widget panel = MarginsPage(kUnnamedWidgetID);
    panel.boss = kMarginsPanelBoss;
    panel.frame.right = 300;
    panel.children.insert(panel.children.end(), {OKButton({196, 16}), CancelButton({196, 48})});
    if (withPreview)
        panel.children.push_back(PreviewCheckBox({196, 88}));
    return panel;
}

} // namespace sample
