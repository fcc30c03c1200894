// Whole journeys through the library, from the user's input to what it changes, with no stand-in between two
// of the library's own classes.

#include "dialogs/base/CDialogController.h"
#include "platform/host/ControlData.h"
#include "platform/host/selection/SelectionUtils.h"
#include "platform/host/text/TextSelection.h"
#include "platform/host/tracking/Sprite.h"
#include "platform/toolkit/PanelControlData.h"
#include "sample/dialogs/Dialogs.h"
#include "sample/fields/Fields.h"
#include "sample/tools/Tools.h"
#include "sample/writing/Stories.h"
#include "standin/host/Commands.h"
#include "standin/host/Cursors.h"
#include "standin/host/Dispatcher.h"
#include "standin/host/KeyFocusManager.h"
#include "standin/host/LayoutUtils.h"
#include "standin/host/Session.h"
#include "standin/host/dialogs/Dialogs.h"
#include "standin/host/values/Measurement.h"
#include "standin/toolkit/Window.h"
#include "tests/support/HostTest.h"
#include "tests/tools/tracking/DragTest.h"
#include "windows/panorama/PanoramaUtils.h"

namespace {

// A drag of a selected item -----------------------------------------------------------------------------------

/// With the selection tool, in a view of 400 by 300 at the zoom 1.
struct SelectedItemDrag : DragTest {
    SelectedItemDrag() { OpenToolBox(); }

    Node* frame = AddFrame(layout.layer, {100, 100, 200, 150});
};

TEST_F(SelectedItemDrag, BeyondTheViewItScrollsSnapsAndMovesTheItemAsOneStep)
{
    AddGuide(layout.layer, {432, 0, 432, 800});
    Peek<ISnapTo>(layout.spread)->EnableSnap(true);
    layout.Select({frame});

    user.Press(At(120, 140)); // Away from the box's handles.
    user.MoveTo(At(300, 140));
    const ISprite* sprite = Peek<ISprite>(The<Dispatcher>().Top());
    ASSERT_NE(sprite, nullptr) << "the move tracker's boss has taken the drag";
    EXPECT_TRUE(sprite->ValidSprite());
    EXPECT_EQ(BoundsOf(frame), LXRect(100, 100, 200, 150)) << "only the sprite moves during the drag";

    user.MoveTo(At(410, 140));
    EXPECT_EQ(layout.panorama->GetScrollOffset_neg(), LXPoint(-10, 0));
    user.Release();
    EXPECT_EQ(layout.panorama->GetScrollOffset_neg(), LXPoint(-20, 0)) << "the release is the last step";

    EXPECT_EQ(BoundsOf(frame), LXRect(412, 100, 512, 150)) << "to the guide beside the pointer at 430";
    EXPECT_THAT(layout.Selected(), ElementsAre(GetUID(frame)));
    EXPECT_EQ(The<CommandProcessor>().UndoStepNames().size(), 1u);
    ExpectNothingLeftOfTheDrag();
}

// A modal dialog with a measurement field ---------------------------------------------------------------------

constexpr ClassID kColumnPanelBoss = ClassID::Named("ColumnPanelBoss");
constexpr WidgetID kWidthID{5};

/// What the dialog "Column" edits, in points.
struct ColumnWidth : HostState {
    LXReal width = 72;
};

class SetWidthCommand : public Command {
public:
    SetWidthCommand(ILXUnknown* boss, LXReal width) : Command(boss), fWidth(width) {}

protected:
    ErrorCode Do() override
    {
        LXReal& width = The<ColumnWidth>().width;
        RecordUndo([&width, before = std::exchange(width, fWidth)] { width = before; });
        return kSuccess;
    }

private:
    LXReal fWidth;
};

/// Shows the width in the field's unit, and sets it by a command.
class ColumnController : public CDialogController {
public:
    using CDialogController::CDialogController;

protected:
    void InitializeDialogFields(IActiveContext*) override { SetTextValue(kWidthID, The<ColumnWidth>().width); }

    WidgetID ValidateDialogFields(IActiveContext*) override
    {
        bool16 isInvalid = false;
        GetTextValue(kWidthID, nullptr, &isInvalid);
        return isInvalid ? kWidthID : kAllFieldsValid;
    }

    void ApplyDialogFields(IActiveContext*, const WidgetID&) override
    {
        CmdUtils::ProcessCommand(Make<SetWidthCommand>(GetTextValue(kWidthID)));
    }
};

class MeasurementDialog : public HostTest {
protected:
    MeasurementDialog()
    {
        DefineBoss(kColumnPanelBoss).Like(kDialogPanelBoss).With<ColumnController>();
        As<LayoutUtils>(Utilities())->SetDefaultParent(everywhere);
        dialog = NewDialog({
            .boss = kColumnPanelBoss,
            .frame = {0, 0, 300, 100},
            .text = "Column",
            .children = {Label({16, 16, 76, 40}, "Width:", kWidthID),
                         NumberField(kMeasureFieldBoss, kWidthID, {80, 16, 170, 40}, 0, 0, 1000),
                         OKButton({196, 16}), CancelButton({196, 48})},
        });
    }

    void RunWhileUser(Step acts)
    {
        user.Then(std::move(acts));
        RunDialog(dialog);
    }

    IControlView* Field() const { return FindDescendant(dialog, kWidthID); }

    InterfacePtr<IControlView> everywhere = Build({kPanelBoss});
    InterfacePtr<IDialog> dialog;
    CommandProcessor& commands = The<CommandProcessor>();
};

TEST_F(MeasurementDialog, AnEntryInAnotherUnitIsAppliedInOneStepAndTheFieldKeepsThatUnit)
{
    Listener unitChanges{everywhere, kMeasurementClassIID};
    RunWhileUser([&] {
        EXPECT_EQ(TextOf(Field()), "72 pt");
        EXPECT_TRUE(HasKeyFocus(Field()));
        user.ReplaceText(Field(), "1in+1in");
        user.Click(FindDescendant(dialog, kOKButtonWidgetID));
    });

    EXPECT_EQ(The<ColumnWidth>().width, 144);
    EXPECT_THAT(commands.UndoStepNames(), ElementsAre("Column"));
    EXPECT_THAT(unitChanges.Take(), ElementsAre(kIntegerChangedMsg)) << "the new unit is heard everywhere";
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_EQ(The<Dialogs>().modalDepth, 0);
    EXPECT_THAT(The<Cursors>().modal, IsEmpty());
    EXPECT_EQ(The<Dispatcher>().StackDepth(), 0);

    RunWhileUser([&] {
        EXPECT_EQ(TextOf(Field()), "2 in") << "the field shows the width in the unit typed last";
        user.Key(kVirtualEscapeKey);
    });
    commands.Undo();
    EXPECT_EQ(The<ColumnWidth>().width, 72);
}

TEST_F(MeasurementDialog, AnEntryThatIsNoMeasureKeepsTheDialogOpenOnTheField)
{
    RunWhileUser([&] {
        user.ReplaceText(Field(), "wide");
        user.Click(FindDescendant(dialog, kOKButtonWidgetID));
        EXPECT_TRUE(dialog->IsOpen());
        EXPECT_TRUE(HasKeyFocus(Field()));
        user.Key(kVirtualEscapeKey);
    });

    EXPECT_EQ(The<ColumnWidth>().width, 72);
    EXPECT_THAT(commands.UndoStepNames(), IsEmpty());
    EXPECT_EQ(The<Dialogs>().modalDepth, 0);
}

// Typing into a story -----------------------------------------------------------------------------------------

/// A story of 300 characters, shown in lines of 97.
class StoryTyping : public HostTest {
protected:
    /// What is to be drawn again since the windows were last painted, in the view's content.
    LXRect Invalidated() const { return LXRect{GetRegionBounds(SurfaceOf(window.view).GetInvalidRegion())}; }

    StoryWindow window{{WideString{std::string(300, 'x')}}, {800, 200}};
};

TEST_F(StoryTyping, TypedCharactersChangeTheStoryAndRedrawTheirLineThenTheViewRecomposes)
{
    user.Click(Place{window.view, window.PointAt(120)});
    EXPECT_TRUE(HasKeyFocus(window.view));
    user.Idle();
    const int32 composed = window.lines->GetCompositionCount();
    const LXRect caretLine = window.lines->GetLineBounds(0, 1);
    const int32 lastLine = window.lines->GetLineDescription(0, 3, /*compose=*/false).length;

    user.Type("ab");
    EXPECT_EQ(window.TextOf().ToUTF8().substr(118, 6), "xxabxx");
    EXPECT_EQ(window.Selection()->GetRange(), (RangeData{122, 122}));
    EXPECT_EQ(Invalidated(), caretLine) << "only the line of the caret";
    EXPECT_GT(window.lines->GetCompositionCount(), composed);
    EXPECT_EQ(window.lines->GetLineDescription(0, 3, /*compose=*/false).length, lastLine + 2);

    user.Idle();
    EXPECT_EQ(Invalidated(), LXRect{}) << "the windows have been painted";
    EXPECT_EQ(window.lines->GetLineBounds(0, 1), caretLine);
}

} // namespace
