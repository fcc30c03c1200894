/*
 * Drives document presentations through opening, placing, floating, minimising and closing, and
 * checks the widget tree, the open documents and the change notices that result. The fixture opens
 * an application frame and then a document, and its helpers turn presentations into window handles
 * so that tests can compare groups and shared containers. Closing may leave work in the command
 * queue, which the Close helper runs before it returns. Some tests change session-wide settings
 * such as the cascade area or the scale factor, so their later steps depend on the earlier ones.
 */
#include "platform/host/WindowList.h"
#include "platform/host/documents/Closing.h"
#include "platform/host/text/TextTargetUtils.h"
#include "platform/toolkit/PanelControlData.h"
#include "sample/windows/Presentations.h"
#include "standin/host/Commands.h"
#include "standin/host/Documents.h"
#include "standin/host/Screens.h"
#include "standin/host/Session.h"
#include "standin/host/text/TextUtils.h"
#include "standin/host/tracking/Tracking.h"
#include "standin/palette/PaletteTree.h"
#include "tests/support/HostTest.h"
#include "windows/documents/FindPresCriteria.h"
#include "windows/documents/WindowLists.h"
#include "windows/palettes/PaletteRefUtils.h"

namespace {

using enum DocumentPresentation::Placement;

// GA_PARENT yields the real parent, whereas GetParent can return the owner of a top-level window.
HWND ParentOf(HWND widget)
{
    return GetAncestor(widget, GA_PARENT);
}

class Presentations : public HostTest {
protected:
    static HWND WidgetOf(const IDocumentPresentation* presentation)
    {
        return presentation->GetPaletteRef().handle;
    }
    // The group is taken to be the direct parent of the presentation's widget, whether docked or
    // floating.
    static HWND GroupOf(const IDocumentPresentation* presentation) { return ParentOf(WidgetOf(presentation)); }

    /// The innermost container that both are in.
    static PaletteRefType SharedBy(const IDocumentPresentation* one, const IDocumentPresentation* other)
    {
        // Climbs from the first widget until the container also holds the other. IsOrIsInside
        // accepts the widget itself, so a presentation compared with itself gives its own type.
        // The loop has no other exit, so both must have an ancestor in common.
        const zep::Widget* shared = zep::Find(WidgetOf(one));
        while (!zep::Find(WidgetOf(other))->IsOrIsInside(shared))
            shared = shared->Parent();
        return shared->type;
    }

    IPresentationUtils::Presentations Find(PresentationCriterion criterion) const
    {
        return UtilsBoss::QueryUtils<IPresentationUtils>()->FindPresentations(GetDataBase(document), criterion,
                                                                              FindPresCriteria::empty);
    }

    static ErrorCode Close(IDocumentPresentation* presentation)
    {
        // This is the result of the request itself, taken before the scheduled commands run.
        const ErrorCode result =
            presentation->ClosePresentation(IDocumentPresentation::kProcessNow, /*allowCancel=*/true);
        // Closing can leave commands in the queue. Running them here lets the caller check the
        // final state at once.
        The<CommandProcessor>().RunScheduled();
        return result;
    }

    // Members are initialised in order of declaration, so the frame is open before the document is
    // made.
    const PaletteRef frame = OpenApplicationFrame();
    IDocument* document = NewDocument();
};

TEST_F(Presentations, ShareATabGroupUntilOneFloatsAndTheLastClosesTheDocument)
{
    // The listener must be in place before the first Present, because the end of the test compares
    // everything it has heard since.
    Listener list{document, IPresentationList::kIID};
    IDocumentPresentation* first = Present(document);
    IDocumentPresentation* second = Present(document);
    EXPECT_EQ(SharedBy(first, second), kTabGroupPaletteType);
    EXPECT_EQ(second->GetPreferredConstrainedSize(), (SysSize{800, 600}));

    second->Float();
    EXPECT_THAT(Find(FindPresCriteria::is_floating), ElementsAre(second));

    // The palette reference, the weak pointer and the child's UID are taken while the presentation
    // lives, since second must not be used once it has closed.
    const PaletteRef widget = second->GetPaletteRef();
    const WeakPtr<IDocumentPresentation> life{second};
    const UIDRef child = [&] {
        // The view pointer ends with the lambda and just its UIDRef leaves, so the test itself
        // does not keep the child alive.
        const auto view = Build({.boss = kPanelBoss}, GetDataBase(second));
        static_cast<DocumentPresentation*>(second)->Helper_ReparentContent(view);
        return GetUIDRef(view);
    }();
    EXPECT_EQ(PaletteRefUtils::GetDocumentPresentationFromPaletteRef(widget), second);

    // One close has to clear the native window, the lookup from palette to presentation, the
    // object and its content in the database. The document stays open because first still shows
    // it.
    EXPECT_EQ(Close(second), kSuccess);
    EXPECT_FALSE(IsWindow(widget.handle));
    EXPECT_FALSE(DocumentPresentation::GetPresentationFromPaletteRef(widget));
    EXPECT_FALSE(life.Get());
    EXPECT_FALSE(Instantiate<IControlView>(child));
    EXPECT_THAT(OpenDocuments(), ElementsAre(document));

    EXPECT_EQ(Close(first), kSuccess);
    EXPECT_THAT(OpenDocuments(), IsEmpty());
    EXPECT_EQ(QueryApplicationService<IWindowList>()->WindowCount(), 0);
    EXPECT_THAT(list.Take(), ElementsAre(ClassID{91268}, ClassID{91268}, ClassID{91269}, ClassID{91269}));
}

TEST_F(Presentations, GoWhereThePlacementSays)
{
    IDocumentPresentation* docked = Present(document);
    IDocumentPresentation* floating = Present(document, kFloating);
    // The last column is the innermost container shared with the related presentation, which tells
    // how far away the new one landed: in the same tab group, in another group of the same pane,
    // in another pane of the same dock, or in nothing closer than the workspace. Adding 0x100 to
    // kInAnchor changes nothing, while 0x800 moves the result out to the workspace.
    // kInGivenTabGroup is used here without a group and also ends there.
    const struct {
        uint16 placement;
        IDocumentPresentation* related;
        PaletteRefType shared;
    } cases[] = {
        {kFloatingAfterRelated, docked, kWorkspacePaletteType},
        {kInAnchor, floating, kTabGroupPaletteType},
        {0x100 | kInAnchor, floating, kTabGroupPaletteType},
        {0x800 | kInAnchor, floating, kWorkspacePaletteType},
        {9, docked, kTabGroupPaletteType},
        {kInNewTabGroup, docked, kTabPanePaletteType},
        {kInNewTabGroup, floating, kWorkspacePaletteType},
        {kInNewTabPane, docked, kDockPaletteType},
        {kInGivenTabGroup, docked, kWorkspacePaletteType},
    };
    for (const auto& [placement, related, shared] : cases)
        EXPECT_EQ(SharedBy(Present(document, placement, related), related), shared) << placement;

    // An explicit anchor outweighs the related presentation: docked is passed as related, yet the
    // new one joins the group of floating.
    const PaletteRef where = PaletteRefUtils::GetParentOfPalette(floating->GetPaletteRef());
    EXPECT_EQ(GroupOf(Present(document, kInAnchor, docked, &where)), where.handle);
    // Without a related presentation, kInNewTabPane makes no new pane and falls back to the group
    // of docked.
    EXPECT_EQ(GroupOf(Present(document, kInNewTabPane)), GroupOf(docked));
    const HWND neighbour = WidgetOf(Present(document, kNextToRelated, docked));
    // The neighbour becomes the first child of the group, ahead of docked itself.
    EXPECT_EQ(zep::Find(GroupOf(docked))->children.front()->handle, neighbour);

    // Default placement follows the active presentation while the preference is on. Once it is set
    // to false, the next one shares just the workspace with floating.
    floating->MakeActive();
    EXPECT_EQ(GroupOf(Present(document)), GroupOf(floating));
    QuerySessionService<IPlacementPreference>()->Set(false);
    EXPECT_EQ(SharedBy(Present(document), floating), kWorkspacePaletteType);
}

TEST_F(Presentations, AFailedCreationLeavesNothing)
{
    const auto expectNothingLeft = [&](uint16 placement, IDocumentPresentation* related, ClassID boss) {
        // Comparing the window count before and after catches containers that were made for the
        // presentation and then left behind when its creation failed.
        const int32 windows = The<WindowTable>().Count();
        EXPECT_FALSE(Present(document, placement, related, nullptr, boss)) << placement;
        EXPECT_EQ(The<WindowTable>().Count(), windows) << placement;
    };
    expectNothingLeft(kDefaultPlacement, nullptr, kPanelBoss);

    IDocumentPresentation* first = Present(document);
    // These placements may need new containers before the presentation itself exists, so a failure
    // has more to undo than with the default one.
    for (const uint16 placement : {kFloating, kInAnchor, kInNewTabGroup, kInNewTabPane})
        expectNothingLeft(placement, first, kPanelBoss);

    // Now the boss is a proper one and the dock is what cannot be made. Float on an existing
    // presentation must then leave it docked.
    The<zep::PaletteSystem>().makesDocks = false;
    expectNothingLeft(kFloating, first, kPagePresentationBoss);
    first->Float();
    EXPECT_FALSE(first->IsFloating());
}

TEST_F(Presentations, Cascade)
{
    The<Screens>().cascadeArea = {0, 0, 1000, 800};
    // With no previous window to step away from, the first floating one fills the cascade area.
    IDocumentPresentation* previous = Present(document, kFloating);
    EXPECT_EQ(LXRect{previous->GetPresentationBounds()}, LXRect(0, 0, 1000, 800));

    // A step is 3 to the right and 1 down, and the far edges stay on those of the area: 100, 50
    // gives 103, 51. A top of 240 is still accepted; 241 starts again at 0 and moves the left by
    // 100 more, so 50 becomes 153. From 290 that would be 393, too far right, so the left restarts
    // too. In an area 150 high the window gets 150 by 150 at 3, 1, and an empty area gives back
    // the previous bounds.
    const struct {
        POINT previous;
        RECT area;
        LXRect next;
    } cases[] = {
        {{100, 50}, {0, 0, 1000, 800}, {103, 51, 1000, 800}},
        {{290, 239}, {0, 0, 1000, 800}, {293, 240, 1000, 800}},
        {{290, 240}, {0, 0, 1000, 800}, {0, 0, 1000, 800}},
        {{50, 240}, {0, 0, 1000, 800}, {153, 0, 1000, 800}},
        {{301, 0}, {0, 0, 1000, 800}, {0, 0, 1000, 800}},
        {{0, 0}, {0, 0, 1000, 150}, {3, 1, 153, 151}},
        {{0, 0}, {0, 0, 0, 0}, {0, 0, 900, 700}},
    };
    for (const auto& [corner, area, next] : cases) {
        // Each case first moves the same window to its corner, so the rows do not depend on one
        // another.
        PaletteRefUtils::SetFloatingDocumentWindowBounds(previous->GetPaletteRef(),
                                                         {corner.x, corner.y, 900, 700});
        EXPECT_EQ(LXRect{DocumentPresentation::Helper_GetNextWindowBounds(previous, area)}, next);
    }

    // With the limit off, 500, 400 simply steps on to 503, 401, though both lie far beyond the
    // points where the table starts again.
    The<Tracking>().cascadesWithoutLimit = true;
    PaletteRefUtils::SetFloatingDocumentWindowBounds(previous->GetPaletteRef(), {500, 400, 900, 700});
    EXPECT_EQ(LXRect{DocumentPresentation::Helper_GetNextWindowBounds(previous, {0, 0, 1000, 800})},
              LXRect(503, 401, 1000, 800));

    // The step still gives 103, 51, 1000, 800. The corner is then halved with the fraction
    // dropped, to 51, 25, while the width of 1000 - 103 = 897 and the height of 800 - 51 = 749
    // keep their size.
    The<Screens>().scaleFactor = 2;
    PaletteRefUtils::SetFloatingDocumentWindowBounds(previous->GetPaletteRef(), {100, 50, 900, 700});
    EXPECT_EQ(LXRect{Present(document, kFloating, previous)->GetPresentationBounds()},
              LXRect(51, 25, 51 + 897, 25 + 749));
}

TEST_F(Presentations, FloatingTakesAlongWhatHoldsNothingElse)
{
    IDocumentPresentation* first = Present(document);
    IDocumentPresentation* second = Present(document, kInNewTabGroup, first);
    const HWND tabPane = ParentOf(GroupOf(first));
    const HWND secondGroup = GroupOf(second);

    // Second is alone in its group, so the group itself moves: its handle stays the same and its
    // parent changes.
    second->Float();
    EXPECT_EQ(GroupOf(second), secondGroup);
    EXPECT_NE(ParentOf(secondGroup), tabPane);

    // With the other group gone, the tab pane holds nothing but first's group and moves along as
    // well. The repeated call must not make another dock, hence the count of 2.
    first->Float();
    first->Float();
    EXPECT_EQ(ParentOf(GroupOf(first)), tabPane);
    EXPECT_EQ(PaletteRefUtils::GetFloatingDocumentDockCount(), 2);
    EXPECT_EQ(PaletteRefUtils::GetFloatingDocumentDockParentOfDocument(first->GetPaletteRef()),
              PaletteRefUtils::GetNthFloatingDocumentDock(1));
}

TEST_F(Presentations, ActivatingOpensTheWayAndOnlyFloatingOnesMinimise)
{
    IDocumentPresentation* first = Present(document);
    IDocumentPresentation* second = Present(document, kInNewTabPane, first);
    // A presentation in a new pane stays out of sight until it is made active.
    EXPECT_THAT(Find(FindPresCriteria::is_visible), ElementsAre(first));
    second->MakeActive();
    EXPECT_TRUE(second->IsVisible());
    EXPECT_THAT(Find(FindPresCriteria::is_active), ElementsAre(second));

    // While second is docked, minimising or maximising it must not pass through to the application
    // frame.
    second->Minimize();
    second->Maximize();
    EXPECT_FALSE(IsIconic(frame.handle) || IsZoomed(frame.handle));

    second->Float();
    // Minimising a floating window changes its height range, and the second call restores it.
    // Together with this call that makes three changes, and the maximum must be back at 500.
    second->ChangeHeightRange(10, 500);
    const zep::Document* widget = zep::Find<zep::Document>(WidgetOf(second));
    second->Minimize();
    EXPECT_THAT(Find(FindPresCriteria::is_not_minimized), ElementsAre(first));
    // Minimize works as a toggle: called on a minimised presentation, it restores it. Maximize
    // below does the same.
    second->Minimize();
    EXPECT_FALSE(second->IsMinimized());
    EXPECT_EQ(widget->heightRangeChanges, 3);
    EXPECT_EQ(widget->heightRange.maximum, 500);

    second->Maximize();
    EXPECT_TRUE(second->IsMaximized());
    second->Maximize();
    EXPECT_FALSE(second->IsMaximized());
}

TEST_F(Presentations, OneTabOfAGroupIsInFront)
{
    IDocumentPresentation* first = Present(document);
    IDocumentPresentation* second = Present(document);
    // Choosing second and then first makes sure that the front tab really has to change, whichever
    // was in front after opening.
    for (IDocumentPresentation* chosen : {second, first}) {
        chosen->MakeFrontmostInTabGroup();
        EXPECT_THAT(Find(FindPresCriteria::is_frontmost_in_tabgroup), ElementsAre(chosen));
        EXPECT_TRUE(chosen->IsActive());
    }
}

TEST_F(Presentations, ContentFillsTheDocumentWidgetWhereverThatIs)
{
    IDocumentPresentation* presentation = Present(document, kFloating);
    PaletteRefUtils::SetFloatingDocumentWindowBounds(presentation->GetPaletteRef(), {100, 50, 900, 700});
    const auto view = Build({.boss = kPanelBoss}, GetDataBase(presentation));

    static_cast<DocumentPresentation*>(presentation)->Helper_ReparentContent(view);
    // The frame is relative to the document widget, not the screen: 900 - 100 = 800 wide and 700 -
    // 50 = 650 high.
    EXPECT_EQ(view->GetFrame(), LXRect(0, 0, 800, 650));
    EXPECT_THAT(ChildrenOf(presentation), ElementsAre(view));
}

TEST_F(Presentations, AreFoundByHowTheyShowTheirStories)
{
    using Presentation = IDocumentPresentation*;
    // Answers by comparing pointers, so a test can decide which presentation is in which mode
    // without any real story content.
    struct StoryModes : TextTargetUtils {
        using TextTargetUtils::TextTargetUtils;
        bool16 InGalleyOrStory(Presentation asked) const override { return asked != layout; }
        bool16 InGalley(Presentation asked) const override { return asked == galley; }
        bool16 InStory(Presentation asked) const override { return asked == story; }
        bool16 InLayoutMode(Presentation asked) const override { return asked == layout; }

        // While these are null, a presentation counts as galley or story and as none of the single
        // modes. The test fills them in one by one as it opens presentations.
        Presentation galley = nullptr, story = nullptr, layout = nullptr;
    };
    auto* modes = Put<StoryModes>(Utilities());
    const Presentation galley = modes->galley = Present(document);
    const Presentation story = modes->story = Present(document);
    const Presentation layout = modes->layout = Present(document);

    const struct {
        PresentationCriterion alone;
        RelatedPresentationCriterion related;
        std::vector<Presentation> found;
    } cases[] = {
        {FindPresCriteria::SV_in_galleymode, FindRelatedPresCriteria::SV_in_galleymode, {galley}},
        {FindPresCriteria::SV_in_storymode, FindRelatedPresCriteria::SV_in_storymode, {story}},
        {FindPresCriteria::SV_in_layoutmode, FindRelatedPresCriteria::SV_in_layoutmode, {layout}},
        {FindPresCriteria::SV_in_galleyorstory, FindRelatedPresCriteria::SV_in_galleyorstory, {galley, story}},
    };
    for (const auto& [alone, related, found] : cases) {
        EXPECT_THAT(Find(alone), testing::ElementsAreArray(found));
        // The related form has to judge its second argument alone. Layout is passed first
        // throughout, and the answer must still equal that of the plain criterion for the
        // candidate.
        for (const Presentation candidate : {galley, story, layout})
            EXPECT_EQ(related(layout, candidate), alone(candidate));
    }
}

TEST_F(Presentations, AListThatEndsClosesAndReleasesItsMembers)
{
    const WeakPtr<IDocumentPresentation> life{Present(document)};
    // The list is a temporary that ends with this statement. Its end must close the presentation,
    // which also takes it out of the document's own list.
    Make<PresentationList>()->AddPresentation(life.Get());
    EXPECT_EQ(Peek<IPresentationList>(document)->Length(), 0);
    EXPECT_FALSE(life.Get());
}

TEST_F(Presentations, OnlyAutonomousOnesKeepTheDocumentOpen)
{
    IDocumentPresentation* pages = Present(document);
    IDocumentPresentation* morePages = Present(document);
    IDocumentPresentation* notes =
        Present(document, kDefaultPlacement, nullptr, nullptr, kNotesPresentationBoss);
    EXPECT_THAT(Find(FindPresCriteria::is_layout), ElementsAre(pages, morePages));
    EXPECT_THAT(Find(FindPresCriteria::SV_in_storymode), IsEmpty());
    EXPECT_TRUE(FindRelatedPresCriteria::is_samekind(pages, morePages));
    EXPECT_TRUE(FindRelatedPresCriteria::isnot_samekind(pages, notes));
    // This opens a second document, which stays open and is the one counted at the end of the
    // test.
    EXPECT_TRUE(FindRelatedPresCriteria::isnot_samedocument(pages, Present(NewDocument())));
    EXPECT_FALSE(FindRelatedPresCriteria::is_autonomous(pages, notes));

    // Scheduling reports success at once, but the presentation remains listed until the queue
    // runs.
    EXPECT_EQ(morePages->ClosePresentation(IDocumentPresentation::kSchedule, /*allowCancel=*/true), kSuccess);
    EXPECT_THAT(Find(FindPresCriteria::accept_all), ElementsAre(pages, morePages, notes));
    The<CommandProcessor>().RunScheduled();
    EXPECT_THAT(Find(FindPresCriteria::accept_all), ElementsAre(pages, notes));

    // Notes is still open at this point but does not keep its document alive, so just the other
    // document is left.
    Close(pages);
    EXPECT_EQ(OpenDocuments().size(), 1);
}

TEST_F(Presentations, TheHostCanRefuseToClose)
{
    struct AlwaysCheck : CLXUnknown<ICloseCheckUtils> {
        using CLXUnknown::CLXUnknown;
        bool16 NeedsCloseCheck(const UIDRef&) const override { return true; }
    };
    struct AlwaysRefuse : CLXUnknown<ICloseRefusalUtils> {
        using CLXUnknown::CLXUnknown;
        Verdict CheckCommand(const UIDRef&, ClassID, UserInteraction) override { return kRefused; }
    };
    // Both go onto the utilities boss before the first close: one says that a check is needed, the
    // other turns the command down.
    Put<AlwaysCheck>(Utilities());
    Put<AlwaysRefuse>(Utilities());

    IDocumentPresentation* only = Present(document);
    // The refusal is reported with a different code depending on allowCancel, and the document
    // survives both attempts.
    EXPECT_EQ(Close(only), 2);
    EXPECT_EQ(only->ClosePresentation(IDocumentPresentation::kProcessNow, /*allowCancel=*/false), 90945);
    EXPECT_THAT(OpenDocuments(), ElementsAre(document));
}

TEST_F(Presentations, UnregisteringReleasesEveryEntry)
{
    IDocumentPresentation* presentation = Present(document);
    // Counted while the entry made by Present exists. One call must drop that entry along with the
    // extra registration, which leaves one reference fewer than here.
    const int32 references = ReferenceCount(presentation);
    DocumentPresentation::RegisterDocumentPresentation(presentation);
    // The second round unregisters a presentation that has no entry left and must not release
    // anything again.
    for (int32 times = 0; times < 2; ++times) {
        DocumentPresentation::UnregisterDocumentPresentation(presentation);
        EXPECT_EQ(ReferenceCount(presentation), references - 1);
    }
}

TEST_F(Presentations, WithoutAWidgetOnlyTheLabelsWork)
{
    // Created directly rather than through Present, so it has no palette. The calls below must
    // pass without effect, the getters return empty values and closing fails.
    const auto loose = CreateObject<IDocumentPresentation>(kNotesPresentationBoss);
    loose->Float();
    loose->MakeActive();
    loose->ChangePreferredSize({10, 10});
    DocumentPresentation::Helper_DestroyPresentation(loose);
    EXPECT_EQ(loose->GetPaletteRef(), PaletteRef{});
    EXPECT_EQ(loose->GetPreferredSize(), SysSize{});
    EXPECT_EQ(Close(loose), kFailure);

    loose->SetPresentationLabels("one", "two", "three");
    // Passing kNullString means that a label is to stay as it is, so the third remains "three".
    loose->SetPresentationLabels("first", "second", kNullString);
    LXString first, second, third;
    loose->GetPresentationLabels(first, second, third);
    EXPECT_THAT((std::vector{first, second, third}), ElementsAre("first", "", "three"));
    // As an output argument, kNullString marks a label that the caller does not want. It is a
    // shared constant, so the getter must recognise it and not write to it.
    loose->GetPresentationLabels(first, second, const_cast<LXString&>(kNullString));
    EXPECT_EQ(kNullString, "");
}

} // namespace
