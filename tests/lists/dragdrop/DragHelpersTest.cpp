/*
 * Simulates mouse drags from a list to a panel and checks which helper a drag target or a drag
 * source leaves the work to. Helpers are registered under a service ID that the target or source
 * looks up when it needs one. The target and its flavor helpers write into one shared log, so the
 * order of their calls can be compared as a whole. Source helpers count their drops instead, and
 * callbacks keep the states and points they are told.
 */
#include "lists/dragdrop/CDragDropSource.h"
#include "lists/dragdrop/CDragDropTargetFlavorHelper.h"
#include "lists/dragdrop/CDragDropTarget_Extensible.h"
#include "platform/host/VetoService.h"
#include "sample/lists/ReorderList.h"
#include "standin/host/Cursors.h"
#include "standin/host/ServiceRegistry.h"
#include "standin/host/Session.h"
#include "tests/lists/ListTest.h"

using namespace DragDrop;

namespace {

using Log = std::vector<std::string>;

constexpr eHelperType kUnknownType{7};
constexpr LXRect kHelperBounds{0, 0, 30, 10};

/// What a helper says of every drag.
struct Claim {
    eHelperType type;
    uint16 priority = 0;
    bool16 accepts = true;
};

struct FlavorHelper : CLXUnknown<CDragDropTargetFlavorHelper> {
    FlavorHelper(ILXUnknown* boss, Claim claim, Log* log) : CLXUnknown(boss), claim(claim), log(log) {}

    eHelperType GetHelperType() override { return claim.type; }
    bool16 HelperWillDoDragTracking() const override { return tracks; }
    bool16 DoDragEnter_PreflightDragData(IDragDropTarget*, IDragDropController*) override { return passes; }
    LXRect GetDragDataBounds() override { return kHelperBounds; }
    TargetResponse CouldAcceptTypes(const IDragDropTarget*, DataObjectIterator*, const IDragDropSource*,
                                    const IDragDropController*) const override
    {
        return TargetResponse::Accepting({claim.accepts, claim.priority});
    }
    ErrorCode ProcessDragDropCommand(IDragDropTarget*, IDragDropController*, eCommandType) override
    {
        log->push_back("drop");
        return kSuccess;
    }

    Claim claim;
    Log* log;
    bool tracks = false;
    bool passes = true;
};

// Records the calls that reach the target itself. It has no entry for a drop: "drop" comes from
// FlavorHelper, so a drag that the target accepts on its own ends without one.
struct Target : CDragDropTarget_Extensible {
    using CDragDropTarget_Extensible::CDragDropTarget_Extensible;

    ServiceID GetFlavorHelperServiceID() const override { return service; }
    bool16 IsTargetModifiable() const override { return isModifiable; }
    TargetResponse CouldAcceptTypes(DataObjectIterator*, const IDragDropSource*,
                                    const IDragDropController*) const override
    {
        log.push_back("asked");
        return TargetResponse::Accepting({acceptsItself});
    }
    void DoDragEnter() override { log.push_back("enter"); }
    void DoDragWithin(const LXPoint&) override { log.push_back("within"); }
    void DoDragLeave() override { log.push_back("leave"); }

    ServiceID service{1};
    bool isModifiable = true;
    bool16 acceptsItself = false;
    mutable Log log;
};

struct Veto : CLXUnknown<IVetoService> {
    using CLXUnknown::CLXUnknown;

    bool16 VetoesWidget(const IControlView*) const override { return false; }
    int16 JudgeDrop(const IDragDropTarget*, DataObjectIterator*, const IDragDropSource*) const override
    {
        return answer;
    }

    int16 answer = kDropRefused;
};

struct Callback : CLXUnknown<IDropTargetCallback> {
    using CLXUnknown::CLXUnknown;

    void DragChanged(eCallbackState state, const LXPoint& point, const LXRect& dataBounds) override
    {
        heard.emplace_back(state, point);
        bounds = dataBounds;
        // Comes last, after the record is written, since the target may hold the last reference
        // and let the callback go here.
        if (toLeave)
            toLeave->ReleaseTargetCallback(this);
    }

    std::vector<std::pair<eCallbackState, LXPoint>> heard;
    // Overwritten at each call, so after a drag it holds what came with kLeft.
    LXRect bounds;
    IDragDropTarget* toLeave = nullptr;
};

/// A list to drag from, and beside it a panel that is an extensible target.
class ExtensibleDrag : public ListTest {
protected:
    ExtensibleDrag()
    {
        Show({}, kReorderListBoss);
        Fill(3);
    }

    FlavorHelper* Register(Claim claim)
    {
        // The returned raw pointer outlives this local reference, so it is good only as long as
        // the registry keeps the provider.
        const auto helper = Make<FlavorHelper>(claim, &target->log);
        RegisterProvider(target->service, helper);
        return helper;
    }

    /// What the target and its helpers did.
    Log DragToPanel()
    {
        // A single step gives exactly one "within", and the exchange empties the log for the next
        // drag.
        user.Drag(Row(0), {panel, {5, 6}}, kNoModifiers, /*steps=*/1);
        return std::exchange(target->log, {});
    }

    IControlView* panel = ShowInWindow({.boss = kPanelBoss, .frame = {0, 0, 80, 40}}, "", {400, 100});
    Target* target = Put<Target>(panel);
};

TEST_F(ExtensibleDrag, TargetChoosesByTypeAndPriority)
{
    // The winner is an index into the claims. Among ordinary helpers the higher priority wins and
    // the first of equals stays: 5 and 5 give 0, 5 and 40000 give 1. A preferred helper must be
    // strictly above the ordinary one: 5 against 5 loses, 6 against 5 wins, and 0 on its own isn't
    // chosen. An overriding helper at 0 beats a preferred one at 9. At 300 beside an ordinary 9 it
    // leaves no winner, while of two overriding helpers at 300 and 301 the second wins.
    const struct {
        std::vector<Claim> claims;
        int32 winner;
    } cases[] = {
        {{}, kNotFound},
        {{{kOrdinaryHelper, 5}, {kOrdinaryHelper, 5}}, 0},
        {{{kOrdinaryHelper, 5}, {kOrdinaryHelper, 40000}}, 1},
        {{{kOrdinaryHelper, 9, false}, {kUnknownType, 9}, {kOrdinaryHelper, 0}}, 2},
        {{{kPreferredHelper, 5}, {kOrdinaryHelper, 5}}, 1},
        {{{kPreferredHelper, 6}, {kOrdinaryHelper, 5}}, 0},
        {{{kPreferredHelper, 0}}, kNotFound},
        {{{kPreferredHelper, 9}, {kOverridingHelper, 0}}, 1},
        {{{kOrdinaryHelper, 300}}, 0},
        {{{kOrdinaryHelper, 9}, {kOverridingHelper, 300}}, kNotFound},
        {{{kOverridingHelper, 300}, {kOverridingHelper, 301}}, 1},
    };
    for (const auto& [claims, winner] : cases) {
        // A new ID for each case keeps out the helpers of earlier ones, which were registered
        // under other IDs. The first case has ID 2, so a failure that prints 4 is in the third.
        target->service = ServiceID{target->service.Get() + 1};
        // This provider comes first and is not in helpers, so the target has to get past it to
        // reach them.
        RegisterProvider(target->service, NewBoss());
        std::vector<IDragDropTargetFlavorHelper*> helpers;
        for (const Claim& claim : claims)
            helpers.push_back(Register(claim));

        const Log expected = winner == kNotFound ? Log{"asked"} : Log{"enter", "within", "drop", "leave"};
        EXPECT_EQ(DragToPanel(), expected) << target->service.Get();
        EXPECT_EQ(IndexIn(helpers, target->GetActiveFlavorHelper()), winner) << target->service.Get();
    }
}

TEST_F(ExtensibleDrag, DropIsRefusedByTheVetoThePreflightAndALockedTarget)
{
    FlavorHelper* helper = Register({kOrdinaryHelper});
    Veto* veto = Put<Veto>(Session());
    target->acceptsItself = true;
    // Helper and target would both accept, yet the veto comes before either, so the log stays
    // empty.
    EXPECT_THAT(DragToPanel(), IsEmpty());
    EXPECT_FALSE(target->CDragDropTarget::HandleCouldAcceptTypes(nullptr, nullptr, nullptr).accepts);
    EXPECT_THAT(std::exchange(target->log, {}), ElementsAre("asked")) << "a plain target is asked first";

    veto->answer = 2;
    EXPECT_THAT(DragToPanel(), ElementsAre("enter", "within", "drop", "leave"));
    helper->passes = false;
    EXPECT_THAT(DragToPanel(), ElementsAre("enter", "within", "leave"));
    // With the helper out, the target accepts for itself, so "asked" appears; no "drop" follows
    // because only the helper would log it.
    helper->claim.accepts = false;
    EXPECT_THAT(DragToPanel(), ElementsAre("asked", "enter", "within", "leave"));

    target->isModifiable = false;
    EXPECT_FALSE(target->CDragDropTarget::HandleCouldAcceptTypes(nullptr, nullptr, nullptr).accepts);
    // Also proves that the plain handling above did not ask: its "asked" would still be in the
    // log.
    EXPECT_THAT(DragToPanel(), IsEmpty());
}

TEST_F(ExtensibleDrag, CallbacksHearOnceAndMayRemoveThemselves)
{
    FlavorHelper* helper = Register({kOrdinaryHelper});
    const auto stayer = Make<Callback>();
    {
        // The inner block ends the test's own reference to the leaver before the drag. The leaver
        // is registered first, so its removal in the middle of a notification must not make the
        // target skip the stayer, which is registered twice yet hears each state once.
        const auto leaver = Make<Callback>();
        leaver->toLeave = target;
        for (Callback* callback : {leaver.Get(), stayer.Get(), stayer.Get()})
            target->RegisterTargetCallback(callback);
    }
    // Releasing a callback that was never registered must leave the others in place.
    target->ReleaseTargetCallback(Make<Callback>());

    DragToPanel();
    using testing::Pair;
    EXPECT_THAT(stayer->heard,
                ElementsAre(Pair(Callback::kEntered, kZeroPoint), Pair(Callback::kWithin, LXPoint{5, 6}),
                            Pair(Callback::kLeft, kZeroPoint)));
    EXPECT_EQ(stayer->bounds, kEmptyRect);

    helper->tracks = true;
    EXPECT_THAT(DragToPanel(), ElementsAre("enter", "within", "drop", "leave"));
    EXPECT_EQ(stayer->bounds, kHelperBounds);
}

TEST_F(ExtensibleDrag, TargetKnowsTheSourceOfItsOwnBoss)
{
    EXPECT_FALSE(target->SameAsDragSource(nullptr));
    const IDragDropSource* own = Put<CDragDropSource>(panel);
    // Identity goes by boss: a source put on the panel matches, one made separately does not.
    EXPECT_TRUE(target->SameAsDragSource(own));
    EXPECT_FALSE(target->SameAsDragSource(Make<CDragDropSource>()));
    EXPECT_FALSE(target->AffectsSameDataAsDragSource(own)) << "neither has a database";
}

struct ContentHelper : CLXUnknown<IDragDropSourceContentHelper> {
    static constexpr CursorID kCursor = 77;

    ContentHelper(ILXUnknown* boss, Claim claim) : CLXUnknown(boss), claim(claim) {}

    eHelperType GetHelperType() override { return claim.type; }
    bool16 WillDrag(const IDragDropSource*, IEvent*) const override { return claim.accepts; }
    CursorSpec GetDragCursor(const IDragDropSource*, eTargetResponse, bool16) const override
    {
        return {kCursor};
    }
    HRGN DoMakeDragOutlineRegion(const IDragDropSource*) const override { return MakeRegion().release(); }
    bool16 DoAddDragContent(IDragDropSource*, IDragDropController*) override { return true; }
    ErrorCode ProcessDragDropCommand(IDragDropSource*, IDragDropController*, eCommandType) override
    {
        ++drops;
        return kSuccess;
    }

    Claim claim;
    int32 drops = 0;
};

struct Source : CDragDropSource_Extensible {
    using CDragDropSource_Extensible::CDragDropSource_Extensible;

    ServiceID GetContentHelperServiceID() const override { return service; }

    ServiceID service{100};
};

TEST_F(ExtensibleDrag, SourceLeavesTheDragToTheHelperOfTheStrongestType)
{
    Register({kOrdinaryHelper});
    Source* source = Put<Source>(RowWidgets().front());
    // Ties differ by type: of two ordinary or two preferred helpers the last wins, of two
    // overriding ones the first. Type outranks order, so an ordinary helper registered last
    // doesn't displace a preferred one, but a preferred one that won't drag gives way to ordinary
    // ones. An unknown type leaves the source without a helper.
    const struct {
        std::vector<Claim> claims;
        int32 winner;
    } cases[] = {
        {{{kOrdinaryHelper}, {kOrdinaryHelper}, {kPreferredHelper, 0, false}}, 1},
        {{{kPreferredHelper}, {kPreferredHelper}, {kOrdinaryHelper}}, 1},
        {{{kPreferredHelper}, {kOverridingHelper}, {kOverridingHelper}}, 1},
        {{{kUnknownType}}, kNotFound},
    };
    for (const auto& [claims, winner] : cases) {
        source->service = ServiceID{source->service.Get() + 1};
        std::vector<ContentHelper*> helpers;
        for (const Claim& claim : claims) {
            const auto helper = Make<ContentHelper>(claim);
            RegisterProvider(source->service, helper);
            helpers.push_back(helper);
        }

        user.DragAnd(Row(0), panel, [&] {
            // The cursor has to be checked here, with the button still down, as the release ends
            // the drag.
            EXPECT_EQ(The<Cursors>().Current().id == ContentHelper::kCursor, winner != kNotFound);
            user.Release();
        });
        EXPECT_EQ(IndexIn(helpers, source->GetActiveContentHelper()), winner);
        for (int32 i = 0; i < LengthOf(helpers); ++i)
            EXPECT_EQ(helpers[i]->drops, i == winner ? 1 : 0);
    }
}

} // namespace
