/*
 * Drives an edit box through its scrap suite (cut, copy, paste, clear, deselect) and then through
 * its link to a nudge button. The scrap tests share one box and one clipboard: Show sets text,
 * limit and selection, the suite acts, and Seen gives text and selection back as one string to
 * compare. Selection positions count UTF-16 units, while the maximum length counts characters. The
 * nudge tests build their own widgets and check enabling, default size and observer attachment.
 */
#include "platform/host/Document.h"
#include "platform/toolkit/EditBoxData.h"
#include "platform/toolkit/PanelControlData.h"
#include "sample/fields/Fields.h"
#include "standin/host/Commands.h"
#include "standin/host/Documents.h"
#include "standin/host/KeyFocusManager.h"
#include "standin/host/Scrap.h"
#include "standin/host/text/Story.h"
#include "tests/support/HostTest.h"

namespace {

class EditBoxScrap : public HostTest {
protected:
    // The text is set before the range, so that the range applies to the new text. A maximum of 0
    // sets no limit of its own.
    void Show(const LXString& text, int32 start, int32 end, int32 maximum = 0)
    {
        Peek<ITextControlData>(box)->SetString(text);
        attributes->SetMaxNumChars(maximum);
        attributes->SelectRange(start, end);
    }

    /// The text, with the selection in brackets.
    LXString Seen() const
    {
        std::u16string text{TextOf(box).Units()};
        // The closing bracket goes in first, because an opening one would shift the end position
        // by one: for 2 to 4 in "abcdef" this gives "ab[cd]ef".
        return LXString{
            text.insert(attributes->GetEndOfSelection(), u"]").insert(attributes->GetStartOfSelection(), u"[")};
    }

    IControlView* box = ShowInWindow({.boss = kEditBoxBoss, .frame = {0, 0, 100, 22}});
    InterfacePtr<IEditBoxAttributes> attributes{box};
    InterfacePtr<IScrapSuite> suite{box};
    Clipboard* clipboard = TheClipboard();
};

TEST_F(EditBoxScrap, CutsAndPastesAsMuchAsFits)
{
    Show("abcdef", 2, 6);
    EXPECT_EQ(suite->Cut(clipboard), kSuccess);
    EXPECT_EQ(Seen(), "ab[]");
    EXPECT_EQ(clipboard->GetText(), "cdef");

    // The clipboard still holds "cdef" from the cut. Two of the five places are taken, so three
    // characters fit and "f" is left out.
    Show("XY", 1, 1, 5);
    EXPECT_EQ(suite->Paste(clipboard), kSuccess);
    EXPECT_EQ(Seen(), "Xcde[]Y");
    EXPECT_TRUE(HasKeyFocus(box));
}

TEST_F(EditBoxScrap, PastesOverTheSelection)
{
    // Room is the maximum less the text that stays: replacing "xy" in "wxyz" with a maximum of 4
    // leaves room for "ab", and a bare caret leaves none. Empty scrap, or scrap with nothing but
    // U+FEFF, keeps the selection, and such marks are dropped before counting. In the last case 😀
    // and "y" stay, so two characters fit, 🙂 and "b", although the result takes six UTF-16 units.
    const struct {
        const char* text;
        int32 start, end, maximum;
        const char* scrap;
        const char* seen;
    } cases[] = {
        {"wxyz", 1, 3, 4, "abcdef", "wab[]z"},      {"wxyz", 1, 1, 4, "abcdef", "w[]xyz"},
        {"wxyz", 1, 3, 0, "abcdef", "wabcdef[]z"},  {"wxyz", 1, 3, 0, "", "w[xy]z"},
        {"wxyz", 1, 3, 0, "\uFEFF", "w[xy]z"},      {"", 0, 0, 3, "a\uFEFF\uFEFFbcd", "abc[]"},
        {"😀xy", 2, 3, 4, "🙂bc", "😀🙂b[]y"},
    };
    for (const auto& [text, start, end, maximum, scrap, seen] : cases) {
        Show(text, start, end, maximum);
        clipboard->SetText(scrap);
        EXPECT_EQ(suite->Paste(clipboard), kSuccess);
        EXPECT_EQ(Seen(), seen);
    }

    Show("", 0, 0);
    // Even with no maximum set, a box takes no more than 16383 characters.
    clipboard->SetText(WideString{std::string(17000, 'a')});
    suite->Paste(clipboard);
    EXPECT_EQ(TextOf(box).CharCount(), 16383);
}

TEST_F(EditBoxScrap, ClearsAndDeselectsInUTF16Positions)
{
    // 😀 fills positions 0 and 1, so 3 to 4 is the "b".
    Show("😀abc", 3, 4);
    suite->Clear();
    EXPECT_EQ(Seen(), "😀a[]c");

    // The caret lands on the start of the old range, 2, and not on its end.
    Show("😀abc", 2, 4);
    suite->DeselectAll();
    EXPECT_EQ(Seen(), "😀[]abc");
}

TEST_F(EditBoxScrap, KeepsTextThatCouldNotBeCopied)
{
    Show("abcdef", 2, 4);
    clipboard->isReady = false;
    EXPECT_EQ(suite->Cut(clipboard), kFailure);
    EXPECT_EQ(suite->Paste(clipboard), kFailure);

    clipboard->isReady = true;
    The<CommandProcessor>().MakeFail(kInsertTextCommand, 42);
    EXPECT_EQ(suite->Cut(clipboard), kFailure);
    // Set back so that an error left from the failed command cannot be what makes the next Cut
    // fail.
    ErrorUtils::LXSetGlobalErrorCode(kSuccess);

    // Without IScrapData the handler has nowhere to put the text, so Cut must stop before it
    // deletes anything.
    TakeAway(clipboard->QueryHandler(kLXTextFlavor), IScrapData::kIID);
    EXPECT_EQ(suite->Cut(clipboard), kFailure);
    // One look is enough for the calls above, since a change by any of them would still show here.
    EXPECT_EQ(Seen(), "ab[cd]ef");
}

TEST_F(EditBoxScrap, ResetsTheScrapsDocumentBeforeACopy)
{
    struct CountedReset : CLXUnknown<IScrapReset> {
        using CLXUnknown::CLXUnknown;
        void Reset(int32) override { ++count; }
        int32 count = 0;
    };
    const UIDRef workspace = NewDocument()->GetWorkspace();
    const auto* reset = Put<CountedReset>(Instantiate<ILXUnknown>(workspace));
    // The scrap's handler joins the document's database, which ties it to the workspace whose
    // IScrapReset is counted.
    static_cast<DataBase*>(workspace.dataBase)->Add(clipboard->QueryHandler(kLXTextFlavor));

    Show("abc", 0, 2);
    EXPECT_EQ(suite->Copy(clipboard), kSuccess);
    EXPECT_EQ(reset->count, 1);
    EXPECT_EQ(clipboard->GetText(), "ab");
}

TEST_F(EditBoxScrap, OffersWhatTheSelectionAllows)
{
    // One letter for each yes: X for cut, C for copy, V for paste, A for deselect.
    const auto offered = [&] {
        return std::string{suite->CanCut(clipboard) ? "X" : ""} + (suite->CanCopy(clipboard) ? "C" : "") +
               (suite->CanPaste(clipboard) ? "V" : "") + (suite->CanDeselectAll() ? "A" : "");
    };
    Show("abc", 1, 1);
    EXPECT_EQ(offered(), "");
    Show("abc", 1, 2);
    // Fills the clipboard, so that there is something to paste.
    suite->Copy(clipboard);
    EXPECT_EQ(offered(), "XCVA");
    attributes->SetEditboxReadOnly(true);
    // Read-only takes away cut and paste, which change the text, and leaves the other two.
    EXPECT_EQ(offered(), "CA");
}

TEST_F(EditBoxScrap, APasteIsAStroke)
{
    Listener listener{box, ITextControlData::kIID};
    clipboard->SetText("a");
    suite->Paste(clipboard);
    EXPECT_THAT(listener.Take(), IsEmpty());

    attributes->SetNotifyEveryStroke(true);
    suite->Paste(clipboard);
    // Once strokes are announced, a paste sends the stroke message ahead of the change message.
    EXPECT_THAT(listener.Take(), ElementsAre(kTextStrokeMsg, kTextChangedMsg));
}

using NudgeEditBox = HostTest;

TEST_F(NudgeEditBox, SwitchesAButtonInItsGrandparent)
{
    constexpr WidgetID kBoxID{1};
    constexpr WidgetID kButtonID{2};
    // The box sits one panel deeper than the button, so the button has to be looked up from the
    // box's grandparent.
    const auto panel =
        Build({.boss = kPanelBoss,
               .children = {{.boss = kPanelBoss, .children = {{.boss = kRealFieldBoss, .id = kBoxID}}},
                            {.boss = kPushButtonBoss, .id = kButtonID}}});
    IControlView* box = FindDescendant(panel, kBoxID);
    const IControlView* button = FindDescendant(panel, kButtonID);
    Peek<IEditBoxAttributes>(box)->SetNudgeButtonWidgetID(kButtonID);

    // The button starts enabled and this call must leave it so; the next two calls carry it along.
    box->Enable(false);
    EXPECT_TRUE(button->IsEnabled());
    box->Disable();
    EXPECT_FALSE(button->IsEnabled());
    box->Enable();
    EXPECT_TRUE(button->IsEnabled());
}

TEST_F(NudgeEditBox, TakesADefaultWidthAndAttachesTheObserverThatItHas)
{
    struct DefaultSize : CLXUnknown<IDefaultSize> {
        using CLXUnknown::CLXUnknown;
        uint32 GetDefaultHeight() const override { return 17; }
        uint32 GetDefaultWidth() const override { return 64; }
    };
    struct NudgeObserver : CObserver {
        using CObserver::CObserver;
        void Update(const ClassID&, ISubject*, const LXIID&, void*) override {}
        void AutoAttach() override { attachedAs = GetAttachIID(); }
        void AutoDetach() override { attachedAs = kInvalidInterfaceID; }
        LXIID attachedAs;
    };
    const auto box = Build({.boss = kRealFieldBoss, .frame = {0, 0, 0, 20}, .setUp = [](IControlView* view) {
                                Put<DefaultSize>(view);
                            }});
    // The frame has no width, so the default of 64 fills it; its height of 20 is given and wins
    // over the default 17.
    EXPECT_EQ(box->GetFrame(), LXRect(0, 0, 64, 20));

    // Must be in place before DoAutoAttach, which looks for an observer under this ID.
    const auto* observer = Put<NudgeObserver>(box, kNudgeTextObserverIID);
    box->DoAutoAttach();
    EXPECT_EQ(observer->attachedAs, kNudgeTextObserverIID);
    box->DoAutoDetach();
    EXPECT_EQ(observer->attachedAs, kInvalidInterfaceID);
}

} // namespace
