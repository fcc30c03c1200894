#include "dialogs/base/CDialog.h"
#include "platform/host/DragDrop.h"
#include "platform/host/TextLines.h"
#include "platform/host/WindowList.h"
#include "platform/host/dialogs/DialogParts.h"
#include "platform/host/dialogs/DialogServices.h"
#include "standin/host/DataBase.h"
#include "standin/host/Holder.h"
#include "standin/host/Resources.h"
#include "standin/host/dragdrop/DragController.h"
#include "standin/toolkit/Desktop.h"
#include "tests/dialogs/base/DialogTest.h"

namespace {

struct DialogObject : DialogTest {
    LXPoint Corner() const { return LXRect{Window()->GetFrameBBox()}.LeftTop(); }

    /// What a closed, modal "Margins" writes once it has run: it knows that it has no preview button, and
    /// remembers where it was.
    static Bytes Stored(const LXPoint& position)
    {
        return BytesOf(int16{IDialog::kMovableModal}, /*isOpen=*/bool16{false},
                       /*bufferCommands=*/bool16{false},
                       /*previewButtonState=*/int16{2}, kDefaultDialogPanelID, int16{IDialog::kRemembered},
                       int16{IDialog::kFocusFirstWidget}, kOKButtonWidgetID, kCancelButtonWidgetID, position.x,
                       position.y);
    }

    /// Of a window 300 by 152.
    static constexpr LXPoint kCenteredCorner{810, 524};
};

TEST_F(DialogObject, IsMadeAroundItsPanel)
{
    constexpr RsrcSpec kResource{{}, kSamplePlugIn, kViewRsrcType, 1};
    Widget panel = MarginsPanel();
    panel.binding = kBindAll;
    The<Resources>().AddView(kSamplePlugIn, kResource.id, panel);

    const struct {
        int32 type;
        bool resizable;
        uint32 policy;
        int32 storedType;
    } cases[] = {{0, false, IWindow::kFixedModalDialogPolicy, 0},
                 {1, true, IWindow::kMovableModalDialogPolicy | IWindow::kResizablePolicyBit, 1},
                 {2, false, IWindow::kModelessDialogPolicy, 2},
                 {-9, false, IWindow::kModelessDialogPolicy, 2}};
    for (const auto& [type, resizable, policy, storedType] : cases) {
        dialog =
            CDialog::CreateNewDialog(kDialogBoss, nullptr, kResource, IDialog::DialogType{type}, resizable);
        EXPECT_EQ(Window()->GetWindowPolicy(), policy);
        EXPECT_EQ(dialog->GetDialogType(), storedType);
    }
    EXPECT_EQ(Window()->GetTitle(), "Margins");
    EXPECT_EQ(LXRect{Window()->GetContentBBox()}.Dimensions(), panel.frame.Dimensions());
    EXPECT_EQ(dialog->GetDialogPanel()->GetFrame(), panel.frame);
    EXPECT_EQ(dialog->GetDialogPanel()->GetFrameBinding(), kBindAll);
}

TEST_F(DialogObject, HandsItsPanelToTheHostOnlyWhenThatIsCalledFor)
{
    struct Adjuster : CLXUnknown<IRightToLeftPanelAdjuster> {
        using CLXUnknown::CLXUnknown;
        void AdjustPanel(IControlView*) override { ++panels; }
        int32 panels = 0;
    };
    struct Updater : CLXUnknown<IPanelUpdateUtils> {
        using CLXUnknown::CLXUnknown;
        bool16 AcceptsPanel(const IControlView*) const override { return true; }
        void UpdatePanel(IControlView*) override { ++panels; }
        int32 panels = 0;
    };
    const Adjuster* adjuster = Put<Adjuster>(Session());
    for (const uint16 language : {LXLocaleId::kEnglish, LXLocaleId::kArabic, LXLocaleId::kHebrew}) {
        The<Resources>().locale = {0, language};
        NewDialog(MarginsPanel());
    }
    EXPECT_EQ(adjuster->panels, 2);

    const Updater* updater = Put<Updater>(Utilities());
    Put<Holder<IPanelUpdateFlag>>(dialog, IPanelUpdateFlag::kIID, true);
    RunWhileUser([&] { dialog->Close(); });
    RunWhileUser([&] { dialog->Close(); });
    EXPECT_EQ(updater->panels, 1);
}

TEST_F(DialogObject, LeavesNothingInTheDataBaseWithoutItsResource)
{
    DataBase dataBase;
    EXPECT_FALSE(CDialog::CreateNewDialog(kDialogBoss, &dataBase, {}, IDialog::kMovableModal));
    EXPECT_EQ(dataBase.GetClass(UID{1}), kInvalidClass);
}

TEST_F(DialogObject, RemembersItsPlaceOnlyOnceItHasBeenMoved)
{
    RunWhileUser([&] { user.Key(kVirtualEscapeKey); });
    EXPECT_EQ(Corner(), kCenteredCorner);
    EXPECT_EQ(Write(dialog, IDialog::kIID), Stored(kInvalidPoint));

    RunWhileUser([&] {
        Window()->SetPosition(40, 70, /*bringToFront=*/false);
        user.Key(kVirtualEscapeKey);
    });
    const Bytes written = Write(dialog, IDialog::kIID);
    EXPECT_EQ(written, Stored({40, 70}));

    dialog = NewDialog(MarginsPanel());
    Read(dialog, IDialog::kIID, written);
    dialog->Open();
    EXPECT_EQ(Corner(), LXPoint(40, 70));
}

TEST_F(DialogObject, OpensWhereItsPositioningSays)
{
    const struct {
        IDialog::DialogPosition positioning;
        LXPoint saved;
        LXPoint corner;
    } cases[] = {
        {IDialog::kNotPositioned, {5, 5}, {100, 100}},
        {IDialog::kCentered, {5, 5}, kCenteredCorner},
        {IDialog::kCenteredHigh, {5, 5}, {810, 262}},
        {IDialog::kRemembered, {100.7, 50.2}, {100, 50}},
        {IDialog::kRemembered, {1e12, -40}, {1620, 0}},
        {IDialog::kRemembered, {NAN, 5}, kCenteredCorner},
        {IDialog::kRemembered, {5, INFINITY}, kCenteredCorner},
    };
    for (const auto& [positioning, saved, corner] : cases) {
        Read(dialog, IDialog::kIID, Stored(saved));
        dialog->SetDialogPositioningAlgorithm(positioning);
        RunWhileUser([&] { dialog->Close(); });
        EXPECT_EQ(LXRect{Window()->GetFrameBBox()}, LXRect(corner, corner + LXPoint{300, 152}));
    }
}

TEST_F(DialogObject, OpenedAgainOnlyComesToTheFront)
{
    const NotingController& controller = NoteHooks();
    dialog->Open();
    ShowInWindow({.boss = kPanelBoss});
    dialog->Open();
    EXPECT_EQ(The<Desktop>().FrontWindow(), Window());
    EXPECT_THAT(controller.hooks, ElementsAre("initialize"));
    EXPECT_THAT(Modality(), ElementsAre(1, 1, 1));
}

TEST_F(DialogObject, MovesTheMarkOfTheDefaultButton)
{
    const auto isMarked = [&](WidgetID id) { return Peek<IDefaultButtonMark>(Find(id))->Get(); };
    EXPECT_EQ(dialog->SetDefaultButton(kCancelButtonWidgetID), kOKButtonWidgetID);
    EXPECT_FALSE(isMarked(kOKButtonWidgetID));
    EXPECT_TRUE(isMarked(kCancelButtonWidgetID));

    dialog->SetDefaultButton(WidgetID{999});
    EXPECT_EQ(dialog->SetDefaultButton(kOKButtonWidgetID), kInvalidWidgetID);
}

TEST_F(DialogObject, GivesEverythingBackWhenDestroyedOpenAndACopyGivesNothingBack)
{
    dialog->Open();
    EXPECT_TRUE(CDialog{*As<CDialog>(dialog)}.IsOpen());
    EXPECT_THAT(Modality(), ElementsAre(1, 1, 1));

    // The window list's reference, the host's, and then ours.
    QueryApplicationService<IWindowList>()->WindowClosed(Window());
    dialog->Release();
    dialog = nullptr;
    EXPECT_THAT(Modality(), ElementsAre(0, 0, 0));
}

TEST_F(DialogObject, ThatWasStoredOpenCanBeClosed)
{
    Read(dialog, IDialog::kIID, BytesOf(int16{1}, bool16{true}));
    dialog->Close();
    EXPECT_FALSE(dialog->IsOpen());
}

using ModalScope = DialogTest;

TEST_F(ModalScope, HoldsTheCursorOfItsKind)
{
    The<Cursors>().ordinary = {77};
    const struct {
        int16 kind;
        int32 held;
        CursorID shown;
    } cases[] = {{0, 1, 77}, {1, 1, kWaitCursorID}, {2, 1, kArrowCursorID}, {3, 1, kBusyCursorID}, {7, 0, 77},
                 {-1, 0, 77}};
    for (const auto& [kind, held, shown] : cases) {
        const AcquireModalDialogState state{kind};
        EXPECT_THAT(Modality(), ElementsAre(1, held, 0)) << kind;
        EXPECT_EQ(The<Cursors>().Current().id, shown) << kind;

        const AcquireModalDialogState copy{state};
        EXPECT_THAT(Modality(), ElementsAre(2, held, 0)) << kind;
    }
}

TEST_F(ModalScope, HoldsDragsOffFirstAndLetsThemGoLast)
{
    struct WatchedController : DragController {
        using DragController::DragController;
        void SetModalDialogRunning(bool16 running) override
        {
            told.push_back(running);
            EXPECT_THAT(Modality(), ElementsAre(0, 0, 0));
        }
        std::vector<bool16> told;
    };
    const auto* drags = Put<WatchedController>(Session());
    AcquireModalDialogState{};
    EXPECT_THAT(drags->told, ElementsAre(true, false));
}

TEST_F(ModalScope, ForASystemDialogNestsAndEndsTypingInAStory)
{
    const IControlView* story = ShowInWindow({.boss = kEditBoxBoss, .frame = {0, 0, 80, 20}});
    RequestKeyFocusFor(story);
    The<Cursors>().isTyping = true;
    AcquireModalDialogAndCursorState{};
    EXPECT_TRUE(The<Cursors>().isTyping);

    Put<Marker>(story, ITextLines::kIID);
    {
        const AcquireModalDialogAndCursorState outer;
        AcquireModalDialogAndCursorState{kWaitModalCursor};
        EXPECT_TRUE(AcquireModalDialogAndCursorState::IsExternalModalDialogRunning());
        EXPECT_EQ(The<Cursors>().grabDepth, 1);
        EXPECT_FALSE(The<Cursors>().isTyping);
    }
    EXPECT_FALSE(AcquireModalDialogAndCursorState::IsExternalModalDialogRunning());
}

} // namespace
