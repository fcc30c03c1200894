/*
 * Checks how news of a selection spreads to a follower of the active selection, listeners on the
 * manager, extensions that watch the document, and a highlighter around a view. Most watchers
 * write short words into a diary; Take hands them out in order and empties it, so each check
 * covers only what came since the last one. Changes for the follower wait in a queue until idle
 * time or BroadcastQueuedMessages delivers them, which is why tests call user.Idle() first.
 */
#include "tests/core/selection/SelectionTest.h"

#include "core/selection/ActiveSelectionObserver.h"
#include "core/selection/SelectionDocumentObserver.h"
#include "core/selection/SelectionHighlightObserver.h"
#include "platform/host/IdleTasks.h"
#include "platform/toolkit/PanelControlData.h"
#include "standin/host/Session.h"
#include "standin/host/Subject.h"

namespace {

constexpr LXIID kSuite = LXIID::Named("Suite");

struct Follower : ActiveSelectionObserver, Diary {
    using ActiveSelectionObserver::ActiveSelectionObserver;

    // A null message means that another selection became the active one, while a message object
    // reports a change within the active one.
    void HandleSelectionChanged(const ISelectionMessage* message) override
    {
        Note(message ? "changed" : "replaced");
    }
    void HandleFrequentSelectionChanged() override { Note("frequent"); }

    void HandleSelectionAttributeChanged(const ISelectionMessage* message) override
    {
        Note(message->WasSuiteAffected(kSuite) ? "attribute" : "other attribute");
    }
};

struct Selection : HostTest, DocumentSelection {
    // Attaching reports "replaced" at once. Taking that word here lets every test begin with an
    // empty diary.
    Selection()
    {
        SetActiveSelection(manager);
        follower->AutoAttach();
        EXPECT_THAT(follower->Take(), ElementsAre("replaced"));
    }

    // Only fills the queue and broadcasts nothing, so the words appear with the next delivery.
    // Using kSuite makes the follower write "attribute" rather than "other attribute".
    void QueueMinorChanges()
    {
        concrete->Queue()->SetFrequentChangePending(true);
        concrete->Queue()->GetAttributeChangeData().push_back({kSuite, nullptr});
    }

    InterfacePtr<Follower> follower = Make<Follower>();
};

TEST_F(Selection, APassWithoutTimeDeliversOnlyTheChangeOfSelection)
{
    // Claims that no time is left whenever it is asked.
    IdleTimer noTime{[] { return 0u; }};
    concrete->Select(true);
    QueueMinorChanges();
    EXPECT_THAT(follower->Take(), IsEmpty());

    // False means that work remains. The first pass delivers the change of selection even without
    // time, and the second brings the minor changes, so a lack of time can delay them but not hold
    // them back for good.
    EXPECT_FALSE(concrete->BroadcastQueuedMessages(&noTime));
    EXPECT_THAT(follower->Take(), ElementsAre("changed"));
    EXPECT_TRUE(concrete->BroadcastQueuedMessages(&noTime));
    EXPECT_THAT(follower->Take(), ElementsAre("frequent", "attribute"));

    concrete->Select(true);
    QueueMinorChanges();
    user.Idle();
    EXPECT_THAT(follower->Take(), ElementsAre("changed", "frequent", "attribute"));
    // Something was already selected at the second Select(true), so Activate ran only for the step
    // from nothing to something.
    EXPECT_EQ(concrete->activations, 1);
}

TEST_F(Selection, DeselectingDropsWhatIsQueued)
{
    concrete->Select(true);
    QueueMinorChanges();
    manager->DeselectAll(nullptr);
    user.Idle();
    EXPECT_THAT(follower->Take(), ElementsAre("changed"));

    // After deselecting, this is again a step from nothing to something. The count is checked
    // without going idle, so activation must not wait for the queue.
    concrete->Select(true);
    EXPECT_EQ(concrete->activations, 2);
}

TEST_F(Selection, TheObserverHearsOnlyTheSelectionThatIsActive)
{
    // Three broadcasts that the follower has to ignore: a context change that names another
    // interface, one without any data, and a selection message whose change is kInvalidClass.
    LXIID somethingElse = IDocument::kIID;
    Broadcast(Session()->GetActiveContext(), kInvalidClass, IActiveContext::kIID, &somethingElse);
    Broadcast(Session()->GetActiveContext(), kInvalidClass, IActiveContext::kIID);
    Broadcast(manager, kInvalidClass, kSelectionMessageProtocol);
    EXPECT_THAT(follower->Take(), IsEmpty());

    DocumentSelection other;
    SetActiveSelection(other.manager);
    // This selection belongs to the manager that has just been replaced, so its change must leave
    // no "changed" behind.
    concrete->Select(true);
    user.Idle();
    EXPECT_THAT(follower->Take(), ElementsAre("replaced"));
    other.concrete->Select(true);
    user.Idle();
    EXPECT_THAT(follower->Take(), ElementsAre("changed"));
}

TEST_F(Selection, AttachingTwiceLeavesNothingBehind)
{
    // The fixture has already attached the follower, so this count includes it and the next
    // AutoAttach is the second. One AutoDetach must undo both, hence onContext - 1 below.
    const int32 onContext = CountAttachments(Session()->GetActiveContext());
    follower->AutoAttach();
    follower->AutoDetach();

    EXPECT_EQ(CountAttachments(manager), 0);
    EXPECT_EQ(CountAttachments(Session()->GetActiveContext()), onContext - 1);
    EXPECT_EQ(ReferenceCount(manager), 1);
}

TEST_F(Selection, DataForASuiteOfTheManagerArrivesUnchanged)
{
    int32 data = 0;
    Listener suite{manager, kSuite};
    // Compares addresses, so a copy of the data would fail. The Take below proves that the
    // listener was called at all.
    suite.onChange = [&](void* changedBy) { EXPECT_EQ(changedBy, &data); };

    concrete->BroadcastToIntegratorSuite(kSuite, &data);
    EXPECT_THAT(suite.Take(), ElementsAre(kConcreteSelectionBoss));
}

TEST_F(Selection, ExtensionsHearTheDocumentChangesThatTheyAskFor)
{
    using Protocols = std::optional<R8Vector<LXIID>>;
    struct Extension : CLXUnknown<ISelectionExtension> {
        Extension(ILXUnknown* boss, Diary* diary, const char* name, Protocols protocols)
            : CLXUnknown(boss), diary(diary), name(name), protocols(protocols)
        {
        }

        Protocols GetDocumentProtocols() const override { return protocols; }

        void DocumentChanged(SuiteBroadcastDataList* affected, const ClassID&,
                             const IDocumentBroadcastMsg* change) override
        {
            diary->Note(name + std::to_string(change->GetClassID().Get()));
            // Naming a suite here is what later reaches the follower as "attribute".
            affected->push_back({kSuite, nullptr});
        }

        Diary* diary;
        std::string name;
        Protocols protocols;
    };
    constexpr LXIID kMoves{1}, kColors{2}, kUnasked{3};
    Diary heard;
    // "a" asks for kMoves twice and is therefore told twice of each such change, while "c" asks
    // for nothing and stays silent.
    Put<Extension>(concrete, LXIID{0x9001}, &heard, "a", Protocols{{kMoves, kMoves}});
    Put<Extension>(concrete, LXIID{0x9002}, &heard, "b", Protocols{{kMoves, kColors}});
    Put<Extension>(concrete, LXIID{0x9003}, &heard, "c", std::nullopt);
    // The last ID, 0x9004, has no extension behind it, and adding it must do no harm.
    for (uint32 iid = 0x9001; iid <= 0x9004; ++iid)
        As<SelectionExtensions>(concrete)->Add(LXIID{iid});
    Put<SelectionDocumentObserver>(concrete, IObserver::kIID, IObserver::kIID);
    concrete->Queue()->Startup();
    // The second Startup must not attach again: "b2" appears once below, and a single Shutdown
    // leaves no attachment on the document.
    concrete->Queue()->Startup();

    Broadcast(document, ClassID{1}, kMoves);
    EXPECT_THAT(heard.Take(), IsEmpty()) << "nothing is selected";

    concrete->Select(true);
    user.Idle();
    Broadcast(document, ClassID{2}, kMoves);
    Broadcast(document, ClassID{3}, kColors);
    Broadcast(document, ClassID{4}, kUnasked);
    user.Idle();
    // Extensions are told in the reverse of the order in which they were added, so "b" precedes
    // "a". The number is the class of the change, and 4 is absent because nobody asked for
    // kUnasked.
    EXPECT_THAT(heard.Take(), ElementsAre("b2", "a2", "a2", "b3"));
    // The extensions named kSuite four times, yet the follower hears one "attribute" for all of
    // them.
    EXPECT_THAT(follower->Take(), ElementsAre("changed", "attribute"));

    concrete->Queue()->Shutdown();
    EXPECT_EQ(CountAttachments(document), 0);
}

TEST_F(Selection, WithoutADocumentOrAQueueThoseStepsAreSkipped)
{
    IObserver* observer = Put<SelectionDocumentObserver>(concrete, IObserver::kIID, IObserver::kIID);
    // Sets the database of the concrete selection to null, so the observer finds no document to
    // attach to.
    concrete->Startup(nullptr, {});
    observer->AutoAttach();
    EXPECT_EQ(CountAttachments(document), 0);

    concrete->Select(true);
    TakeAway(concrete, ISelectionMessageQueue::kIID);
    observer->Update(kInvalidClass, nullptr, kSuite, nullptr);
    EXPECT_TRUE(concrete->BroadcastQueuedMessages(nullptr));
    // Set directly because Select() would use the queue that has just been taken away.
    concrete->exists = false;
    concrete->SelectionHasChanged();
    observer->AutoDetach();
    EXPECT_THAT(follower->Take(), ElementsAre("changed"));
}

TEST_F(Selection, HighlightingFollowsTheSelectionOfAWidgetAroundTheView)
{
    struct Highlighter : SelectionHighlightObserver, Diary {
        explicit Highlighter(ILXUnknown* boss) : SelectionHighlightObserver(boss, kIID) {}
        void Update(const ClassID&, ISubject*, const LXIID&, void*) override { Note("highlight"); }
        InterfacePtr<IControlView> QueryControlView() override { return InterfacePtr<IControlView>{this}; }
    };
    DocumentSelection own;
    const auto panel = Build({.boss = kPanelBoss, .children = {{kPanelBoss}}});
    auto* highlighter = Put<Highlighter>(ChildrenOf(panel).front());
    highlighter->AutoAttach();

    Put<ViewSelectionOwner>(panel)->SetSelection(own.manager);
    // The panel has an owner of its own now, so attaching again must move the highlighter to that
    // selection. Had it also stayed with the active one, concrete->Select(true) would add a second
    // "highlight"; so would a double attachment when own.concrete changes.
    highlighter->AutoAttach();
    highlighter->AutoAttach();
    own.concrete->Select(true);
    concrete->Select(true);
    highlighter->AutoDetach();
    own.concrete->Select(false);
    EXPECT_THAT(highlighter->Take(), ElementsAre("highlight"));
}

} // namespace
