/*
 * Follows key focus through a window: by Tab, by direct request, through labels tied to other
 * widgets, and when a holder refuses to let go. The fixture shows a sample panel and keeps its
 * label and the window's focus handler. Tests alter single widgets with markers or replaced
 * handlers, act as the user or call the handler, and then compare the ID of the widget that holds
 * focus. Two tests at the end cover the event handler base itself: multiple clicks and the
 * reference it holds on its view.
 */
#include "core/events/CEventHandler.h"
#include "core/events/KeyFocusHandler.h"
#include "platform/host/ControlData.h"
#include "platform/host/VetoService.h"
#include "platform/toolkit/EditBoxData.h"
#include "platform/toolkit/EventHandlers.h"
#include "platform/toolkit/PanelControlData.h"
#include "sample/FocusPanel.h"
#include "standin/host/Actions.h"
#include "standin/host/KeyFocusManager.h"
#include "standin/host/Session.h"
#include "standin/toolkit/WidgetUtils.h"
#include "tests/support/HostTest.h"

namespace {

// Makes a widget a focus stop. Clearing willing lets it refuse to give focus up when asked, and
// presses counts the button-down events that reach it.
struct FocusableEH : CEventHandler {
    using CEventHandler::CEventHandler;

    bool16 CanHaveKeyFocus() const override { return true; }
    bool16 WillingToGiveUpKeyFocus() override { return willing; }
    bool16 LButtonDn(IEvent*) override { return ++presses > 0; }

    bool willing = true;
    int32 presses = 0;
};

// Keeps the behaviour of Base but declines focus, so that a test can tell being clicked from being
// focused.
template <class Base>
struct NeverFocused : Base {
    using Base::Base;

    bool16 CanHaveKeyFocus() const override { return false; }
};

// Vetoes the one widget with the given ID; put on the session, it applies beyond a single panel.
struct VetoOf : CLXUnknown<IVetoService> {
    VetoOf(ILXUnknown* boss, WidgetID id) : CLXUnknown(boss), id(id) {}

    bool16 VetoesWidget(const IControlView* widget) const override { return widget->GetWidgetID() == id; }
    int16 JudgeDrop(const IDragDropTarget*, DataObjectIterator*, const IDragDropSource*) const override
    {
        return 0;
    }

    WidgetID id;
};

class KeyFocus : public HostTest {
protected:
    // Gives kInvalidWidgetID for anything without a view, so a lost focus shows up as a mismatch
    // in a list of IDs.
    static WidgetID IDOf(const ILXUnknown* widget)
    {
        const InterfacePtr<IControlView> view{widget};
        return view ? view->GetWidgetID() : kInvalidWidgetID;
    }

    // Searches whatever panel points to now, so a test that assigns a new panel also redirects
    // Focus and Add.
    IControlView* Find(WidgetID id) const { return FindDescendant(panel, id); }
    bool Focus(WidgetID id) const { return MakeKeyFocusTarget(Peek<IEventHandler>(Find(id))); }
    void Add(const Widget& widget) const { Peek<IPanelControlData>(panel)->AddWidget(Build(widget)); }

    // Notes the holder after each press, so the widget that had focus before the first one is not
    // in the list.
    std::vector<WidgetID> Tab(int32 times, Modifiers modifiers = kNoModifiers)
    {
        std::vector<WidgetID> visited;
        while (times-- > 0) {
            user.Key(kVirtualTabKey, modifiers);
            visited.push_back(IDOf(KeyFocusHolder()));
        }
        return visited;
    }

    // Sets the action as well, so leaving it out clears one set earlier.
    void AimLabelAt(WidgetID id, ActionID action = kInvalidActionID) const
    {
        Peek<IAssociatedWidgetAttributes>(label)->SetAssociatedWidgetID(id);
        Peek<IAssociatedWidgetAttributes>(label)->SetAssociatedActionID(action);
    }

    // Has to stay the first of these members: label and focus are initialised from it, in the
    // order of declaration.
    IControlView* panel = ShowInWindow(FocusPanel());
    IControlView* label = Peek<IPanelControlData>(panel)->GetWidget(0);
    InterfacePtr<IKeyFocusHandler> focus = QueryEnclosing<IKeyFocusHandler>(panel);
};

TEST_F(KeyFocus, StartsInTheEditBoxAndTabsRoundInBothDirections)
{
    IEventHandler* first = focus->GetFirstTargetEventHandler();
    EXPECT_EQ(IDOf(first), kNameFieldID);
    EXPECT_EQ(focus->GetCurrentTargetEventHandler(), nullptr);
    // With nothing focused, a step back gives the browse button, whereas a step back from the name
    // field gives the check box.
    EXPECT_EQ(IDOf(focus->GetNextTargetEventHandler(/*forward=*/false)), kBrowseButtonID);

    ASSERT_TRUE(focus->SetCurrentTargetEventHandler(first, /*askHolder=*/true));
    EXPECT_THAT(Tab(3), ElementsAre(kBrowseButtonID, kEmbedCheckBoxID, kNameFieldID));
    // The forward round ended on the name field, so the backward round starts there and runs
    // through the same stops in reverse.
    EXPECT_THAT(Tab(3, kShiftModifier), ElementsAre(kEmbedCheckBoxID, kBrowseButtonID, kNameFieldID));
}

TEST_F(KeyFocus, FirstTargetIsAMarkedPanelOrElseTheFirstStop)
{
    // Takes the edit box out of the way, since it would otherwise be the first target.
    Find(kNameFieldID)->Hide();
    Put<FocusableEH>(Find(kOptionsPanelID));
    EXPECT_EQ(IDOf(focus->GetFirstTargetEventHandler()), kBrowseButtonID);

    Put<Marker>(Find(kOptionsPanelID), kFirstTargetMarkerIID);
    EXPECT_EQ(IDOf(focus->GetFirstTargetEventHandler()), kOptionsPanelID);
    // The marker decides where focus starts but does not alter the Tab order: the browse button
    // still comes before the options panel.
    EXPECT_THAT(Tab(3), ElementsAre(kBrowseButtonID, kOptionsPanelID, kEmbedCheckBoxID));
}

TEST_F(KeyFocus, TabPassesOverWhatIsOutOfReach)
{
    // Each way puts the options panel out of reach, and its check box with it. The veto comes last
    // because it sits on the session and would go on applying to panels shown later.
    const std::pair<const char*, void (*)(IControlView*)> cases[] = {
        {"hidden", [](IControlView* options) { options->Hide(); }},
        {"disabled", [](IControlView* options) { options->Disable(); }},
        {"no handler", [](IControlView* options) { TakeAway(options, IEventHandler::kIID); }},
        {"vetoed", [](IControlView*) { Put<VetoOf>(Session(), IVetoService::kIID, kOptionsPanelID); }},
    };
    for (auto [how, putOutOfReach] : cases) {
        panel = ShowInWindow(FocusPanel());
        // The label gets a handler that takes focus too, and still Tab does not stop on it.
        Put<FocusableEH>(Peek<IPanelControlData>(panel)->GetWidget(0));
        putOutOfReach(Find(kOptionsPanelID));
        Focus(kBrowseButtonID);
        EXPECT_THAT(Tab(2), ElementsAre(kNameFieldID, kBrowseButtonID)) << how;
    }
}

TEST_F(KeyFocus, TabStopsOnceInAGroup)
{
    const WidgetID chosen{200};
    Peek<IPanelControlData>(Find(kOptionsPanelID))->AddWidget(Build({kCheckBoxBoss, chosen}));
    Peek<ITriStateControlData>(Find(chosen))->Select();
    // Makes the panel one stop for all its widgets. Tab then enters at the selected check box,
    // 200, and passes over the one that is not selected.
    Put<Marker>(Find(kOptionsPanelID), kSingleTabStopMarkerIID);

    EXPECT_THAT(Tab(3), ElementsAre(kBrowseButtonID, chosen, kNameFieldID));
}

TEST_F(KeyFocus, ALoneStopIsItsOwnNeighbourUntilItIsNoStop)
{
    Find(kOptionsPanelID)->Hide();
    Find(kNameFieldID)->Hide();
    Focus(kBrowseButtonID);
    EXPECT_EQ(IDOf(focus->GetNextTargetEventHandler(/*forward=*/true)), kBrowseButtonID);
    EXPECT_EQ(IDOf(focus->GetNextTargetEventHandler(/*forward=*/false)), kBrowseButtonID);

    Find(kNameFieldID)->Show();
    Find(kBrowseButtonID)->Disable();
    // A holder that is disabled is no stop to step from, so both directions give null even though
    // the name field is showing again.
    EXPECT_EQ(focus->GetNextTargetEventHandler(/*forward=*/true), nullptr);
    EXPECT_EQ(focus->GetNextTargetEventHandler(/*forward=*/false), nullptr);
}

TEST_F(KeyFocus, AnUnwillingHolderKeepsItOnlyWhenAsked)
{
    // Must happen before the widget takes focus, as it is the holder's handler that gets asked.
    Put<FocusableEH>(Find(kBrowseButtonID))->willing = false;
    Focus(kBrowseButtonID);

    EXPECT_FALSE(Focus(kNameFieldID));
    EXPECT_FALSE(focus->SetCurrentTargetEventHandler(nullptr, /*askHolder=*/true));
    EXPECT_EQ(IDOf(focus->GetCurrentTargetEventHandler()), kBrowseButtonID);

    // Without asking, the holder's refusal does not count and focus moves.
    EXPECT_TRUE(
        focus->SetCurrentTargetEventHandler(Peek<IEventHandler>(Find(kNameFieldID)), /*askHolder=*/false));
    EXPECT_TRUE(HasKeyFocus(Find(kNameFieldID)));
}

TEST_F(KeyFocus, IsClearedOnlyInAMarkedWindowThatHasIt)
{
    Focus(kNameFieldID);
    // Reports success although nothing changes: this window lacks the marker that lets focus be
    // cleared.
    EXPECT_TRUE(focus->SetCurrentTargetEventHandler(nullptr, /*askHolder=*/true));
    EXPECT_TRUE(HasKeyFocus(Find(kNameFieldID)));

    const auto other = QueryEnclosing<IKeyFocusHandler>(ShowInWindow(FocusPanel()));
    Put<Marker>(other, kClearsFocusMarkerIID);
    // This window has the marker but not the focus, so it must leave the holder in the first
    // window alone.
    other->SetCurrentTargetEventHandler(nullptr, /*askHolder=*/true);
    EXPECT_TRUE(HasKeyFocus(Find(kNameFieldID)));

    Put<Marker>(focus, kClearsFocusMarkerIID);
    Find(kBrowseButtonID)->Disable();
    // In a marked window, aiming at a disabled widget succeeds by clearing focus instead of
    // leaving it where it was.
    EXPECT_TRUE(Focus(kBrowseButtonID));
    EXPECT_EQ(KeyFocusHolder(), nullptr);
    EXPECT_EQ(focus->GetCurrentTargetEventHandler(), nullptr);
}

TEST_F(KeyFocus, ACompoundWidgetPassesItInward)
{
    Put<FocusableEH>(Find(kOptionsPanelID));
    Put<Marker>(Find(kOptionsPanelID), kFocusRedirectMarkerIID);
    EXPECT_TRUE(Focus(kOptionsPanelID));
    EXPECT_EQ(IDOf(KeyFocusHolder()), kOptionsPanelID) << "while it has no such part";

    // Giving the check box this ID makes it the inner part that the redirect looks for; until then
    // the panel kept focus itself.
    Find(kEmbedCheckBoxID)->SetWidgetID(kCompoundFocusWidgetID);
    EXPECT_TRUE(Focus(kOptionsPanelID));
    EXPECT_EQ(IDOf(KeyFocusHolder()), kCompoundFocusWidgetID);
}

TEST_F(KeyFocus, ALabelFocusesItsEditBoxAndSelectsTheText)
{
    const InterfacePtr<IEditBoxAttributes> field{Find(kNameFieldID)};
    user.Click(label);
    EXPECT_TRUE(HasKeyFocus(field));

    // Moves the caret to the end, so that the selection from 0 to 8 below must come from the
    // label.
    user.Key(kVirtualEndKey);
    EXPECT_TRUE(KeyFocusHandler::HandleAssociatedWidget(label, nullptr));
    EXPECT_EQ(field->GetStartOfSelection(), 0);
    EXPECT_EQ(field->GetEndOfSelection(), 8);

    Find(kNameFieldID)->Disable();
    EXPECT_FALSE(KeyFocusHandler::HandleAssociatedWidget(label, nullptr));
}

TEST_F(KeyFocus, ALabelEntersACompoundEditWidgetUnlessTheUserIsInIt)
{
    const WidgetID compound{200};
    // Three levels: the compound, an inner panel that takes focus for it, and the edit box. A
    // click on the label stops at the inner panel, but leaves focus alone when it is already in
    // the edit box.
    const Widget inner{
        .boss = kPanelBoss, .id = kCompoundFocusWidgetID, .children = {{kEditBoxBoss, kCompoundEditWidgetID}}};
    Add({.boss = kPanelBoss, .id = compound, .children = {inner}});
    Put<KSEditBoxAttributes>(Find(compound));
    Put<Marker>(Find(compound), kCompoundEditMarkerIID);
    AimLabelAt(compound);

    user.Click(label);
    EXPECT_EQ(IDOf(KeyFocusHolder()), kCompoundFocusWidgetID);

    Focus(kCompoundEditWidgetID);
    user.Click(label);
    EXPECT_EQ(IDOf(KeyFocusHolder()), kCompoundEditWidgetID);
}

TEST_F(KeyFocus, ALabelClicksItsCheckBoxWithOrWithoutFocus)
{
    const InterfacePtr<ITriStateControlData> box{Find(kEmbedCheckBoxID)};
    AimLabelAt(kEmbedCheckBoxID);
    EXPECT_TRUE(KeyFocusHandler::HandleAssociatedWidget(label, nullptr));
    EXPECT_TRUE(HasKeyFocus(box));
    EXPECT_TRUE(box->IsSelected());

    Focus(kNameFieldID);
    Put<NeverFocused<KSTriStateControlEH>>(box);
    // The result tells whether focus moved, not whether the box was clicked: it is false here, yet
    // the box goes from selected back to unselected.
    EXPECT_FALSE(KeyFocusHandler::HandleAssociatedWidget(label, nullptr));
    EXPECT_TRUE(HasKeyFocus(Find(kNameFieldID)));
    EXPECT_FALSE(box->IsSelected());
}

TEST_F(KeyFocus, ALabelStillClicksItsCheckBoxWhereNothingMovesKeyFocus)
{
    // With no focus handler around the widgets there is nothing to move focus, and the click must
    // still reach the check box.
    TakeAway(focus, IKeyFocusHandler::kIID);
    AimLabelAt(kEmbedCheckBoxID);
    user.Click(label);
    EXPECT_EQ(KeyFocusHolder(), nullptr);
    EXPECT_TRUE(Peek<ITriStateControlData>(Find(kEmbedCheckBoxID))->IsSelected());
}

TEST_F(KeyFocus, ALabelPressesOnlyAButtonThatCannotBeFocused)
{
    Listener button{Find(kBrowseButtonID), IBooleanControlData::kIID};
    AimLabelAt(kBrowseButtonID);
    user.Click(label);
    EXPECT_TRUE(HasKeyFocus(Find(kBrowseButtonID)));
    // Focusing the button is all the label does here, so the button's data sends no message.
    EXPECT_THAT(button.Take(), IsEmpty());

    Put<NeverFocused<KSStdButtonEH>>(Find(kBrowseButtonID));
    user.Click(label);
    // A button that declines focus is pressed instead, which selects and then unselects it.
    EXPECT_THAT(button.Take(), ElementsAre(kSelectedMsg, kUnselectedMsg));
}

TEST_F(KeyFocus, OptionClickOnALabelThenPerformsItsEnabledAction)
{
    const ActionID action{7};
    std::vector<WidgetID> focusedWhenPerformed;
    // Records the holder at the moment the action runs, which shows that focus moves first.
    const auto perform = [&] { focusedWhenPerformed.push_back(IDOf(KeyFocusHolder())); };
    AimLabelAt(kNameFieldID, action);

    DefineAction(action, {.perform = perform});
    user.Click(label, kOptionModifier);
    user.Click(label);
    DefineAction(action, {.perform = perform, .enabled = false});
    user.Click(label, kOptionModifier);

    // Of the three clicks just the first counts: the second lacks the Option key, and the third
    // finds the action disabled.
    EXPECT_THAT(focusedWhenPerformed, ElementsAre(kNameFieldID));
}

using EventHandlerBase = HostTest;

TEST_F(EventHandlerBase, EveryClickOfAMultipleClickIsAPress)
{
    IControlView* widget = ShowInWindow({.boss = kPanelBoss, .frame = {0, 0, 50, 50}});
    const auto* handler = Put<FocusableEH>(widget);
    user.MultiClick(widget, 5);
    // The second and later clicks of a series must arrive as ordinary presses too, so five clicks
    // give five.
    EXPECT_EQ(handler->presses, 5);
}

TEST_F(EventHandlerBase, KeepsAViewThatOnlyItHoldsWhenGivenItAgain)
{
    CEventHandler handler{nullptr};
    IControlView* view = nullptr;
    handler.SetView(view = Build({kStaticTextBoss}));
    // The handler holds the one reference, so letting go of the old view before taking the new one
    // would destroy it here.
    handler.SetView(view);
    EXPECT_EQ(ReferenceCount(view), 1);

    CEventHandler copy = handler;
    copy = handler;
    handler.SetView(nullptr);
    // The copy holds its own reference, which keeps the view alive after the first handler drops
    // it.
    EXPECT_EQ(view->GetWidgetID(), kUnnamedWidgetID);
}

} // namespace
