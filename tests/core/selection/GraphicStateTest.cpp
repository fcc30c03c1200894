/*
 * Tests two kinds of panel that show the current fill or stroke: one for a single render class,
 * one for whichever attribute is active. They hear from two sources, the document's render object
 * state and the active selection with its attribute suite, and note each update in a diary. Tests
 * change a source, let idle time pass where needed, and then take the diary, which also empties
 * it. The remaining cases cover moving to another document, attaching, and changes put off until
 * idle time.
 */
#include "standin/host/selection/GraphicState.h"

#include "core/selection/GraphicStateDefnObserver.h"
#include "core/selection/GraphicStateObserver.h"
#include "platform/host/ListLazyNotificationData.h"
#include "platform/host/swatches/Swatches.h"
#include "standin/host/Session.h"
#include "standin/host/Subject.h"
#include "tests/core/selection/SelectionTest.h"

namespace {

using Change = GfxStateRenderObjectChangeMsg;

constexpr ClassID kColor{1};
constexpr ClassID kGradient{2};

/// Filled with a colour and stroked with a gradient.
struct Paints : CLXUnknown<IGraphicAttributeSuite> {
    using CLXUnknown::CLXUnknown;

    ClassID GetFillRenderClass() const override { return kColor; }
    ClassID GetStrokeRenderClass() const override { return kGradient; }
    UID GetFillRenderObject(ClassID) const override { return fill; }
    UID GetStrokeRenderObject(ClassID) const override { return UID{60}; }
    RenderClasses GetOfferedRenderClasses() const override
    {
        // The lists differ in length, 2 and 3, so the size noted by a panel tells which one it was
        // offered.
        return {{kColor, kGradient}, {kColor, kColor, kColor}};
    }

    // Can be changed, so that a second selection in the same document is told apart by its fill.
    UID fill{50};
};

struct ColorPanel : GraphicStateObserver, Diary {
    // The class this panel stands for; updates are judged against it.
    explicit ColorPanel(ILXUnknown* boss) : GraphicStateObserver(boss) { fRenderClass = kColor; }

    void UpdateToRenderObject(UID object, Change*) override { Note("object " + std::to_string(object.Get())); }
    void UpdateToNone(UID, Change*) override { Note("none"); }
    void UpdateToIndeterminate(Change*) override { Note("mixed"); }
    void UpdateToBlockChange(Change*) override { Note("block"); }
    void UpdateToClearAllBlocks(Change*) override { Note("cleared"); }
    void DeactivateRenderObject(Change*) override { Note("inactive"); }
    void ColorTransformationChange(Change*) override { Note("transformed"); }
    void EnableRenderObject(const R8Vector<ClassID>* all) override
    {
        // The size is enough for the tests, as each list they use has its own length.
        Note("offer " + std::to_string(all->size()));
    }
};

struct StrokePanel : GraphicStateDefnObserver, Diary {
    using GraphicStateDefnObserver::GraphicStateDefnObserver;
    using Suite = IGraphicAttributeSuite;

    void UpdateDefinition(Suite* suite, IGraphicAttrMessage* message) override
    {
        GraphicStateDefnObserver::UpdateDefinition(suite, message);
    }

    void UpdateFillRenderData(Suite*, UID object, IGraphicAttrMessage*) override
    {
        Note("fill " + std::to_string(object.Get()));
    }

    void UpdateStrokeRenderData(Suite*, UID object, IGraphicAttrMessage*) override
    {
        Note("stroke " + std::to_string(object.Get()));
    }

    void UpdateSwapStrokeAndFill(Suite*, IGraphicAttrMessage*) override { Note("swapped"); }
    void EnableWidget(bool16 enable) override { Note(enable ? "on" : "off"); }
};

struct GraphicState : HostTest, DocumentSelection {
    GraphicState()
    {
        SetActiveSelection(manager);
        // Comes before AutoAttach so that attaching has an object to show. The check below also
        // empties the diary, so each test starts with a blank one.
        state.Choose(kColor, UID{10});
        panel->AutoAttach();
        EXPECT_THAT(panel->Take(), ElementsAre("object 10"));
    }

    void Select(LXIID affectedSuite = IGraphicAttributeSuite::kIID)
    {
        // The change must be in the queue before Select, because it tells the panels which suite
        // is affected; Idle then runs the work that was put off.
        concrete->Queue()->GetChangeData().push_back({affectedSuite, nullptr});
        concrete->Select(true);
        user.Idle();
    }

    void ChangeAttributes(IGraphicAttrMessage::Type type, const R8Vector<ClassID>& attributes = {})
    {
        concrete->Queue()->GetAttributeChangeData().push_back(
            {IGraphicAttributeSuite::kIID, utils->CreateAttrMessage(type, attributes)});
        // Attribute changes are sent straight away, so unlike Select this needs no idle time.
        concrete->BroadcastQueuedMessages(nullptr);
    }

    Paints* paints = Put<Paints>(manager);
    RenderObjects& state = RenderObjectsOf(GetDataBase(document));
    GraphicStateUtils* utils = As<GraphicStateUtils>(Utilities());
    InterfacePtr<ColorPanel> panel = Make<ColorPanel>();
};

TEST_F(GraphicState, APanelShowsWhatAChangeMeansForItsClass)
{
    // A change to the panel's own class shows its object, 10, if that class is current or in use.
    // After another class changes, the current one decides: its object while colour is in use (20
    // for the gradient), otherwise the panel goes inactive. A class with no object gives "mixed",
    // as the indeterminate class does, and the none class counts only while it is current.
    const struct {
        ClassID changed, current;
        bool colorIsInUse;
        std::vector<std::string> shown;
    } cases[] = {
        {kColor, kColor, false, {"object 10"}},
        {kColor, kGradient, true, {"object 10"}},
        {kColor, kGradient, false, {}},
        {kGradient, kColor, true, {"object 10"}},
        {kGradient, kGradient, true, {"object 20"}},
        {kGradient, kGradient, false, {"inactive"}},
        {ClassID{3}, kGradient, true, {"mixed"}},
        {kNoneRenderClass, kNoneRenderClass, false, {"none"}},
        {kNoneRenderClass, kColor, false, {}},
        {kIndeterminateRenderClass, kColor, false, {"mixed"}},
    };
    state.objects[kGradient] = UID{20};
    for (const auto& [changed, current, colorIsInUse, shown] : cases) {
        // Set directly and not through Choose, so that the one announcement below is all the panel
        // hears.
        state.currentClass = current;
        Peek<IRenderClassMembership>(&state)->SetMember(kColor, colorIsInUse);
        state.Announce(Change::kRenderObjectChanged, &changed);
        EXPECT_EQ(panel->Take(), shown) << changed.Get() << " while " << current.Get();
    }

    // Marks the colour as differing within the selection, so choosing object 11 shows "mixed" and
    // not the object.
    state.indeterminate = {kColor};
    state.Choose(kColor, UID{11});
    const R8Vector<ClassID> classes(4);
    // The announcement carries the address of a pointer to the list, hence this extra variable.
    const auto* list = &classes;
    state.Announce(Change::kClassesEnabled, &list);
    state.Announce(Change::kAllBlocksCleared);
    EXPECT_THAT(panel->Take(), ElementsAre("mixed", "offer 4", "cleared"));
}

TEST_F(GraphicState, APanelFollowsTheSelectionAndItsAttributes)
{
    // A change to some other suite does not concern the panel.
    Select(LXIID::Named("OtherSuite"));
    EXPECT_THAT(panel->Take(), IsEmpty());
    Select();
    EXPECT_THAT(panel->Take(), ElementsAre("offer 2", "object 50"));

    // The fill is active, so a change to the stroke is passed over, and a replaced selection says
    // nothing about attributes.
    ChangeAttributes(IGraphicAttrMessage::kAttributesApplied, {kStrokeRenderAttribute});
    ChangeAttributes(IGraphicAttrMessage::kSelectionReplaced);
    EXPECT_THAT(panel->Take(), IsEmpty());
    ChangeAttributes(IGraphicAttrMessage::kAttributesApplied, {kFillRenderAttribute});
    // The active attribute is now the stroke, a gradient, so the panel for colours goes inactive.
    utils->strokeIsActive = true;
    state.currentClass = kGradient;
    ChangeAttributes(IGraphicAttrMessage::kRenderObjectApplied);
    EXPECT_THAT(panel->Take(), ElementsAre("object 50", "inactive"));

    TakeAway(manager, IGraphicAttributeSuite::kIID);
    Select();
    Select();
    // Losing the suite is told once: the second Select finds nothing new and adds no entry.
    EXPECT_THAT(panel->Take(), ElementsAre("offer 1"));
}

TEST_F(GraphicState, APanelMovesToTheStateOfAnotherDocument)
{
    const auto sameDocument = NewSelectionManager(GetDataBase(document));
    Put<Paints>(sameDocument)->fill = UID{51};
    SetActiveSelection(sameDocument);
    // A new active selection is shown at once, without idle time, and here the object comes before
    // the offer.
    EXPECT_THAT(panel->Take(), ElementsAre("object 51", "offer 2"));

    DocumentSelection other;
    // Put in by hand to show that leaving the document empties the state's members.
    state.members = {kColor};
    SetActiveSelection(other.manager);
    EXPECT_THAT(panel->Take(), ElementsAre("offer 1")) << "that selection has no suite";
    EXPECT_THAT(state.members, IsEmpty());
    // A sum of 0 means that neither the old state nor the old workspace still has the panel
    // attached.
    EXPECT_EQ(CountAttachments(&state) + CountAttachments(Instantiate<ISubject>(document->GetWorkspace())), 0);

    RenderObjects& otherState = RenderObjectsOf(GetDataBase(other.document));
    otherState.Choose(kColor, UID{30});
    // The panel now listens to the second document's state, which it found without a suite on that
    // selection.
    EXPECT_THAT(panel->Take(), ElementsAre("object 30"));
    panel->AutoDetach();
    EXPECT_EQ(CountAttachments(&otherState), 0);
}

TEST_F(GraphicState, APanelThatAttachesShowsTheCurrentClassOfTheState)
{
    const struct {
        ClassID current;
        bool colorIsInUse;
        const char* shown;
    } cases[] = {
        {kNoneRenderClass, true, "none"},
        {kIndeterminateRenderClass, true, "mixed"},
        {kGradient, true, "object 10"},
        {kGradient, false, "inactive"},
    };
    for (const auto& [current, colorIsInUse, shown] : cases) {
        // Detached while the state is altered, so what it shows can only come from attaching
        // again.
        panel->AutoDetach();
        state.currentClass = current;
        Peek<IRenderClassMembership>(&state)->SetMember(kColor, colorIsInUse);
        panel->AutoAttach();
        // With the gradient current but colour in use, attaching shows the object of the panel's
        // own class, 10.
        EXPECT_THAT(panel->Take(), ElementsAre(shown));
    }
}

TEST_F(GraphicState, SomeChangesReachAPanelInIdleTime)
{
    // Runs work left from the setup, so that it does not mix with the changes below.
    user.Idle();
    state.Announce(Change::kColorTransformationChanged);
    state.Announce(Change::kBlockChanged);
    // The block change came second but shows at once, while the transformation waits for idle
    // time.
    EXPECT_THAT(panel->Take(), ElementsAre("block"));
    user.Idle();
    EXPECT_THAT(panel->Take(), ElementsAre("transformed")) << "only the first of a batch counts";

    struct InternalSwatch : CLXUnknown<ISwatchKind> {
        using CLXUnknown::CLXUnknown;
        int32 GetKind() const override { return kInternal; }
    };
    using Swatches = ListLazyNotificationData<UID>;
    const auto workspace = Instantiate<ISubject>(document->GetWorkspace());
    // Takes ItemChanged or ItemRemoved as a member pointer, so one helper serves both. Each call
    // builds fresh data and hands its ownership over with the change; the panel reacts once idle
    // time has passed.
    const auto shownAfter = [&](void (Swatches::*note)(const UID&), const ILXUnknown* swatch) {
        auto swatches = std::make_unique<Swatches>();
        (*swatches.*note)(GetUID(swatch));
        workspace->ChangeInDataBase(nullptr, kInvalidClass, kSwatchChangeProtocol, nullptr,
                                    std::move(swatches));
        user.Idle();
        return panel->Take();
    };
    const auto swatch = CreateObject<ILXUnknown>(GetDataBase(document), kWidgetBoss);
    EXPECT_THAT(shownAfter(&Swatches::ItemChanged, swatch), ElementsAre("object 10"));
    Put<InternalSwatch>(swatch);
    // A change to an internal swatch is ignored, but the removal of the same swatch below is still
    // heard.
    EXPECT_THAT(shownAfter(&Swatches::ItemChanged, swatch), IsEmpty());
    EXPECT_THAT(shownAfter(&Swatches::ItemRemoved, swatch), ElementsAre("object 10"));
}

TEST_F(GraphicState, ADefinitionPanelShowsTheActiveAttributeWhileThereIsASuite)
{
    const auto strokes = Make<StrokePanel>();
    strokes->AutoAttach();
    Select(LXIID::Named("OtherSuite"));
    utils->strokeIsActive = true;
    ChangeAttributes(IGraphicAttrMessage::kAttributesApplied);
    ChangeAttributes(IGraphicAttrMessage::kStrokeAndFillSwapped);
    ChangeAttributes(IGraphicAttrMessage::kRenderObjectApplied);
    // "fill 50" dates from before the stroke became active. Applied attributes then give "stroke
    // 60", a swap is noted by itself, and an applied render object adds nothing.
    EXPECT_THAT(strokes->Take(), ElementsAre("fill 50", "stroke 60", "swapped"));

    TakeAway(manager, IGraphicAttributeSuite::kIID);
    Select();
    Select();
    Put<Paints>(manager);
    Select();
    // Two selections without a suite switch the widget off once. When the suite is back it is
    // switched on first and then filled in.
    EXPECT_THAT(strokes->Take(), ElementsAre("off", "on", "stroke 60"));
}

} // namespace
