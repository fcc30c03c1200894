/*
 * Covers observers that hear of changes to a widget's data while the widget is shown, and a
 * creator that builds and finds a widget. Small subclasses write what they hear into a vector,
 * which the tests compare after clicks, direct changes and hiding. Observers are put on their
 * widgets before the window shows them, since showing is what attaches them. One test also takes a
 * stored list of observer IDs through a write and a read.
 */
#include "core/observers/CControlViewObservers.h"
#include "core/observers/CWidgetCreator.h"
#include "core/observers/CWidgetObserver.h"
#include "core/observers/ControlDataObservers.h"
#include "platform/host/Panorama.h"
#include "platform/toolkit/PanelControlData.h"
#include "sample/FocusPanel.h"
#include "standin/host/LayoutUtils.h"
#include "standin/host/Session.h"
#include "tests/support/HostTest.h"

namespace {

using WidgetObservers = HostTest;

constexpr LXIID kSecondObserverIID{0x9001};

struct ButtonObserver : CBooleanControlDataObserver {
    using CBooleanControlDataObserver::CBooleanControlDataObserver;

    void DoBooleanUpdate(bool16 selected) override { heard.push_back(selected); }

    std::vector<bool16> heard;
};

struct CheckBoxObserver : CTriStateControlDataObserver {
    using CTriStateControlDataObserver::CTriStateControlDataObserver;

    void DoTriStateUpdate(const ClassID& change) override { heard.push_back(change); }

    std::vector<ClassID> heard;
};

// Makes AddObserverID callable from the tests.
struct ObserverList : CControlViewObservers {
    using CControlViewObservers::AddObserverID;
    using CControlViewObservers::CControlViewObservers;
};

/// Keeps the check box on for as long as there is a name.
struct NameObserver : CWidgetObserver {
    using CWidgetObserver::CWidgetObserver;
    using CWidgetObserver::GetTriStateControlData;
    using CWidgetObserver::SetTextControlData;

    // AutoDetach has to name the same widget and protocol as this, or the attachment would outlast
    // the panel's showing.
    void AutoAttach() override { AttachToWidget(kNameFieldID, ITextControlData::kIID); }
    void AutoDetach() override { DetachFromWidget(kNameFieldID, ITextControlData::kIID); }
    void Update(const ClassID&, ISubject*, const LXIID&, void*) override
    {
        // Reads the text afresh instead of relying on the message, so any change to the name leads
        // to the right state.
        SetTriStateControlData(kEmbedCheckBoxID, GetTextControlData(kNameFieldID).IsEmpty()
                                                     ? TriState::kUnselected
                                                     : TriState::kSelected);
    }
};

struct CheckBoxCreator : CWidgetCreator {
    using CWidgetCreator::CWidgetCreator;

    ClassID GetWidgetClassID() const override { return kCheckBoxBoss; }
    WidgetID GetWidgetID() const override { return WidgetID{77}; }
    // Mixed is set here so that the test can tell from the state that this step ran on the new
    // widget.
    void InitControlData(IControlView* widget) override { Peek<ITriStateControlData>(widget)->SetMixed(); }
};

struct MessageLog : CObserver {
    using CObserver::CObserver;

    void Update(const ClassID& change, ISubject*, const LXIID& protocol, void*) override
    {
        heard.emplace_back(change, protocol);
    }

    std::vector<std::pair<ClassID, LXIID>> heard;
};

TEST_F(WidgetObservers, ButtonObserverHearsItsOwnButtonWhileItShows)
{
    const auto button = Build({.boss = kPushButtonBoss, .frame = {0, 0, 50, 20}});
    auto* observer = Put<ButtonObserver>(button);
    user.Click(ShowInWindow(button));
    // A button has two states, so a mixed message must not reach DoBooleanUpdate.
    Broadcast(button, kMixedMsg, IBooleanControlData::kIID);
    button->Hide();
    Peek<IBooleanControlData>(button)->Select();
    // One click gives both values, selected and then unselected; the Select after hiding is not
    // heard.
    EXPECT_THAT(observer->heard, ElementsAre(true, false));
}

TEST_F(WidgetObservers, StoredListAttachesItsObserversAndSkipsAllElse)
{
    const auto source = Make<ObserverList>();
    // The second observer ID comes twice. The repeat is neither stored nor counted as a change, so
    // four calls give three IDs and three dirty marks.
    for (const LXIID iid : {IControlView::kIID, kSecondObserverIID, LXIID{0x9002}, kSecondObserverIID})
        source->AddObserverID(iid);
    const Bytes stored = Write(source, IControlViewObservers::kIID);
    // The number of IDs comes first, followed by the IDs in the order they were added.
    EXPECT_EQ(stored, BytesOf(3, IControlView::kIID, kSecondObserverIID, LXIID{0x9002}));
    EXPECT_EQ(DirtyCount(source), 3);

    const auto checkBox = Build({.boss = kCheckBoxBoss, .frame = {0, 0, 50, 20}});
    // Only this ID of the stored three leads to an observer: IControlView is there but is none,
    // and nothing is put under 0x9002.
    auto* observer = Put<CheckBoxObserver>(checkBox, kSecondObserverIID, kSecondObserverIID);
    Put<CControlViewObservers>(checkBox);
    // The list must be read before the widget is shown, because that is when its observers are
    // attached.
    Read(checkBox, IControlViewObservers::kIID, stored);

    user.Click(ShowInWindow(checkBox));
    Peek<ITriStateControlData>(checkBox)->SetMixed();
    checkBox->Hide();
    Peek<ITriStateControlData>(checkBox)->Deselect();
    EXPECT_THAT(observer->heard, ElementsAre(kSelectedMsg, kMixedMsg));
}

TEST_F(WidgetObservers, PanelObserverFollowsAndSetsWidgetsByID)
{
    const auto panel = Build(FocusPanel());
    auto* observer = Put<NameObserver>(panel);
    ShowInWindow(panel);

    user.ReplaceText(FindDescendant(panel, kNameFieldID), "Dawn");
    user.Key(kVirtualReturnKey);
    EXPECT_EQ(observer->GetTriStateControlData(kEmbedCheckBoxID), ITriStateControlData::kSelected);
    observer->SetTextControlData(kNameFieldID, "");
    EXPECT_EQ(observer->GetTriStateControlData(kEmbedCheckBoxID), ITriStateControlData::kUnselected);

    panel->Hide();
    // The panel is hidden and its observer detached, so the name changes while the check box stays
    // as it was.
    observer->SetTextControlData(kNameFieldID, "Dusk");
    // An ID that no widget has must be passed over without effect.
    observer->SetTextControlData(WidgetID{999}, "Nowhere");
    EXPECT_EQ(observer->GetTriStateControlData(kEmbedCheckBoxID), ITriStateControlData::kUnselected);
}

TEST_F(WidgetObservers, CreatorMakesFindsAndRecalculatesItsWidget)
{
    const auto creator = Make<CheckBoxCreator>();
    const auto panel = Build(FocusPanel());
    auto* utils = As<LayoutUtils>(Utilities());
    // Leaves no parent to fall back on when CreateChildOf gets null.
    utils->SetDefaultParent(nullptr);
    EXPECT_FALSE(creator->CreateChildOf(nullptr));
    // The base creator names no class of widget, so it has nothing to make.
    EXPECT_FALSE(Make<CWidgetCreator>()->CreateChildOf(panel));
    // The button is no panel: the widget is made, but a search from the panel does not find it.
    EXPECT_TRUE(creator->CreateChildOf(FindDescendant(panel, kBrowseButtonID)));
    EXPECT_FALSE(creator->QueryWidget(panel));

    const auto widget = creator->CreateChildOf(FindDescendant(panel, kOptionsPanelID));
    EXPECT_EQ(Peek<ITriStateControlData>(widget)->GetState(), ITriStateControlData::kMixed);
    // The widget sits inside the options panel, so the search has to go below the direct children.
    EXPECT_EQ(creator->QueryWidget(panel).Get(), widget.Get());

    auto* log = Put<MessageLog>(widget);
    // RecalcWidget takes no argument, so the widget is found from the default parent.
    utils->SetDefaultParent(panel);
    creator->RecalcWidget();
    EXPECT_THAT(log->heard, ElementsAre(testing::Pair(kRecalcWidgetMsg, IPanorama::kIID)));
}

} // namespace
