#include "tests/support/HostTest.h"

#include "core/events/CEventHandler.h"
#include "platform/host/Session.h"
#include "standin/graphics/Port.h"
#include "standin/host/Clock.h"
#include "standin/host/Commands.h"
#include "standin/host/Subject.h"

// What the library's tests take on trust from the stand-in.

namespace {

constexpr LXIID kProtocol{1};
constexpr ClassID kChange{2};

// A command whose effect can be counted: it adds one to a number outside the document and takes it
// away on undo.
struct AddOne : Command {
    AddOne(ILXUnknown* boss, int32* total) : Command(boss), total(total) {}

    ErrorCode Do() override
    {
        ++*total;
        // The lambda copies the pointer instead of capturing the command, so undo works after the
        // command is gone. The number itself must outlive the undo step.
        RecordUndo([total = total] { --*total; });
        return kSuccess;
    }

    int32* total;
};

// Counts immediate and lazy notifications in the same number, so a test can attach it either way.
struct CountingObserver : CObserver {
    CountingObserver(ILXUnknown* boss, int32* calls) : CObserver(boss), calls(calls) {}

    void Update(const ClassID&, ISubject*, const LXIID&, void*) override { ++*calls; }
    void LazyUpdate(ISubject*, const LXIID&, const LazyNotificationData*) override { ++*calls; }

    int32* calls;
};

TEST(StandInHost, NamesWhatIsLeftOver)
{
    Host host;
    // The boss and the region are held in named variables and the timer is kept running, so that
    // they still exist when the host stops. A temporary would be released before the count.
    const auto boss = NewBoss();
    const ScopedRegion region = MakeRegion();
    Timer timer;
    timer.Start(10, [] {});
    CmdUtils::BeginCommandSequence("Move");
    QueryApplicationService<IEventDispatcher>()->Push(Make<CEventHandler>());

    // The order of the reports is left open; the sequence is named by its own title so that the
    // test at fault can be found.
    EXPECT_THAT(host.Stop(), testing::UnorderedElementsAre("1 x boss", "1 x region, font or brush",
                                                           "1 x running timer", "1 x pushed event handler",
                                                           "the open command sequence \"Move\""));
}

TEST(StandInHost, NamesTheClassOfEachBossLeftOver)
{
    {
        RunningHost host;
        const ClassID unnamed{0x1234};
        // The class is defined without a name, so the report has to fall back to its number in
        // hexadecimal.
        DefineBoss(unnamed);
        const std::vector leaked{NewBoss(kPortBoss), NewBoss(kCheckBoxBoss), NewBoss(unnamed),
                                 NewBoss(kPortBoss)};

        EXPECT_THAT(host.Stop(), ElementsAre("2 x boss kPortBoss, 1 x boss 0x1234, 1 x boss kCheckBoxBoss"));
    }
    {
        Host host;
        std::vector<InterfacePtr<ILXUnknown>> leaked;
        // Class n gets n bosses, 21 in all. The distinct counts fix the order of the report,
        // largest first, and show that six classes are still listed in full.
        for (uint32 id = 1; id <= 6; ++id) {
            DefineBoss(ClassID{id});
            for (uint32 i = 0; i < id; ++i)
                leaked.push_back(NewBoss(ClassID{id}));
        }

        EXPECT_THAT(host.Stop(), ElementsAre("6 x boss 0x6, 5 x boss 0x5, 4 x boss 0x4, 3 x boss 0x3, 2 x boss "
                                             "0x2, 1 x boss 0x1"));
    }
}

using StandIn = HostTest;

TEST_F(StandIn, SequencesNestAbortAndUndo)
{
    int32 total = 0;
    const auto add = [&] { CmdUtils::ProcessCommand(Make<AddOne>(&total)); };
    {
        const CmdUtils::SequenceContext outer{"Add"};
        add();
        // The total runs 1, 2, back to 1 when the inner sequence is aborted, then 2. The outer
        // sequence stays usable after the abort.
        ICommandSequence* inner = CmdUtils::BeginAbortableCmdSeq();
        add();
        CmdUtils::AbortCommandSequence(inner);
        add();
    }
    {
        const CmdUtils::SequenceContext failing{"Fail"};
        add();
        // The error code is what makes the sequence fail: when its context ends, the third
        // addition is undone and no step is left for it, so the total is 2 again.
        ErrorUtils::LXSetGlobalErrorCode(kFailure);
    }
    EXPECT_EQ(total, 2);
    EXPECT_THAT(The<CommandProcessor>().UndoStepNames(), ElementsAre("Add"));

    // One undo takes back both additions that lasted, because the outer sequence made a single
    // step of them.
    The<CommandProcessor>().Undo();
    EXPECT_EQ(total, 0);
}

TEST_F(StandIn, ABroadcastOutlivesItsSubjectAndSkipsObserversThatEnded)
{
    auto subject = Make<Subject>();
    int32 calls = 0;
    auto observer = Make<CountingObserver>(&calls);
    // The order of attaching matters: the first listener must run before the observer that it
    // ends, and the last must still be waiting when the subject is let go.
    Listener first{subject, kProtocol};
    subject->AttachObserver(observer, kProtocol);
    Listener last{subject, kProtocol};
    // Releases the observer and the subject from within the broadcast. A loop that kept plain
    // pointers to either would touch freed objects here.
    first.onChange = [&](void*) {
        observer = nullptr;
        subject = nullptr;
    };

    subject->Change(kChange, kProtocol);
    EXPECT_EQ(calls, 0);
    EXPECT_THAT(last.Take(), ElementsAre(kChange));
}

TEST_F(StandIn, LazyObserversHearOnceInIdleTime)
{
    const auto subject = Make<Subject>();
    int32 calls = 0;
    const auto observer = Make<CountingObserver>(&calls);
    subject->AttachObserver(ISubject::kLazy, observer, kProtocol);

    // Two changes before any idle time are merged into one call, and none arrives while the
    // changes are being made.
    subject->ChangeInDataBase(nullptr, kChange, kProtocol);
    subject->ChangeInDataBase(nullptr, kChange, kProtocol);
    EXPECT_EQ(calls, 0);
    user.Idle();
    EXPECT_EQ(calls, 1);
}

TEST_F(StandIn, ANestedLoopTakesPlannedStepsAndFailsWithoutThem)
{
    bool done = false;
    user.Then([&] { done = true; });
    The<EventLoop>().RunUntil([&] { return done; });
    // A loop with nothing left to run could never meet its condition, so it throws and lets the
    // test fail instead of hanging.
    EXPECT_THROW(The<EventLoop>().RunUntil([] { return false; }), std::runtime_error);
}

TEST_F(StandIn, StringsCountCharactersAndDistrustStoredLengths)
{
    LXString text{"a😀^1^2"};
    // The parameters are replaced in one pass. The ^2 that was put in for ^1 stays, while the ^2
    // of the original text becomes z.
    ReplaceStringParameters(&text, "^2", "z");
    EXPECT_EQ(text, "a😀^2z");
    EXPECT_EQ(text.Substring(1, 2), "😀^");
    // The emoji takes two UTF-16 units, so unit 3 is the caret sign, the character with index 2.
    EXPECT_EQ(text.UTF16IndexToCodePointIndex(3), 2);

    // The stored length claims far more characters than the single one that follows. Reading must
    // fail and leave the old five characters in place.
    MemoryStream stream{BytesOf(bool16{true}, 0x7FFFFFFF, u'x')};
    text.ReadWrite(&stream);
    EXPECT_TRUE(stream.HasFailed());
    EXPECT_EQ(text.CharCount(), 5);
}

} // namespace
