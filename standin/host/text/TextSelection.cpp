/*
 * Keeps the selected range of a story, changes it for suites, keys and edits, and tells the
 * selection system when it differs. The same suites sit on the concrete text selection and on its
 * manager, and from both they reach one TextSelectionData, which holds the story, the range and
 * the anchor from which Shift extends. Change is the way there: it stores through Select and then
 * broadcasts. It leaves the anchor alone, so callers that move the anchor do so afterwards. Edits
 * run their command first and then place the caret.
 */
#include "standin/host/text/TextSelection.h"

#include "platform/host/TextLines.h"
#include "platform/host/text/StoryView.h"
#include "platform/host/text/TextEditing.h"
#include "platform/toolkit/IControlView.h"
#include "standin/host/Commands.h"
#include "standin/host/Host.h"
#include "standin/host/Subject.h"
#include "standin/host/selection/Selection.h"

#include <boost/make_shared.hpp>
#include <unicode/brkiter.h>

namespace standin {

namespace {

/// The suites stand on the concrete selection of text, and on its manager, which passes them on to it.
IConcreteSelection* TextSelectionOf(const ILXUnknown* boss)
{
    // A manager answers for the text data too, through ManagedTextSelectionData. Without the
    // second test it would be taken for its own concrete selection, and the lookup would never
    // reach the real one.
    if (HasInterface(boss, TextSelectionData::kIID) && !HasInterface(boss, ISelectionManager::kIID))
        return Peek<IConcreteSelection>(boss);
    const auto* selection = As<SelectionManager>(Peek<ISelectionManager>(boss));
    return selection ? selection->Find(kTextSelectionBoss) : nullptr;
}

/// Selects, and has the concrete selection tell of the change.
void Change(const ILXUnknown* manager, const UIDRef& story, const RangeData& range)
{
    const auto selection = Hold(TextSelectionOf(manager));
    TextSelectionData* data = TextSelectionDataOf(manager);
    if (!selection || !data || !data->Select(story, range))
        return;
    selection->UpdateSelectionChangedBroadcastData();
    selection->SelectionHasChanged();
}

// The last place for a caret, just before the story's last character: a length of 6 gives 5. A
// range that ends here leaves that character out.
int32 LastIndexOf(const ITextModel* model)
{
    return model ? model->GetLength() - 1 : 0;
}

/// The paragraph around the index, which ends before its return.
RangeData ParagraphAround(const ITextModel* model, int32 index)
{
    // Paragraphs are looked for near the index only, so that a long story costs no more than a short one.
    constexpr int32 kReach = 400;
    // Index 1000 reads 600 to 1400, and index 100 reads 0 to 800. A paragraph that runs past this
    // window is cut at its edge, so the range can be shorter than the paragraph.
    const int32 from = std::max(0, index - kReach);
    const WideString text = model->GetText({from, 2 * kReach});
    int32 start = index;
    while (start > from && text.GetWChar(start - 1 - from) != U'\r')
        --start;
    const int32 found = text.IndexOfWChar(U'\r', index - from);
    return {start, found < 0 ? from + text.CharCount() : from + found};
}

// Takes the ICU word boundaries on either side of the index, within its paragraph. Spaces lie
// between boundaries of their own, so an index on a space does not give a word. If the paragraph
// "ab cd" starts at 10, index 14 is offset 4, with boundaries at 3 and 5: the word is 13 to 15.
RangeData WordAround(const ITextModel* model, int32 index)
{
    const RangeData paragraph = ParagraphAround(model, index);
    const WideString text = model->GetText({paragraph.start, paragraph.Length()});
    if (text.IsEmpty())
        return {index, index};

    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> words{
        icu::BreakIterator::createWordInstance(icu::Locale::getEnglish(), status)};
    Require(U_SUCCESS(status), "ICU has its rules for breaking words");
    // ICU counts UTF-16 units but the story counts characters, and a character beyond U+FFFF is
    // two units, hence the conversions in both directions. The iterator refers to this string
    // without a copy, so it must stay alive and unchanged while boundaries are asked for.
    const icu::UnicodeString units{text.Units().data(), text.UTF16Length()};
    words->setText(units);

    // An index on the paragraph's return lies one past this text and is drawn back: in "ab cd", 5
    // becomes 4 and gives "cd".
    const int32 at = text.CodePointIndexToUTF16Index(std::min(index - paragraph.start, text.CharCount() - 1));
    const int32 start = words->isBoundary(at) ? at : words->preceding(at);
    const int32 end = words->following(at);
    return {paragraph.start + text.UTF16IndexToCodePointIndex(start),
            paragraph.start +
                text.UTF16IndexToCodePointIndex(end == icu::BreakIterator::DONE ? units.length() : end)};
}

/// The story that navigation moves through: the current story of the selection's view, which a click makes
/// current, or else the selected one.
UIDRef NavigatedStory(const TextSelectionData* data)
{
    const ITextLines* lines = Peek<ITextLines>(data->view.Get());
    return lines && lines->GetCurrentStory() >= 0 ? lines->GetStoryRef(lines->GetCurrentStory())
                                                  : data->GetStoryRef();
}

/// The composed line of the selection's view that holds the index, if the view shows the story now.
std::optional<RangeData> LineAround(const TextSelectionData* data, int32 index)
{
    const ITextLines* lines = Peek<ITextLines>(data->view.Get());
    if (!lines)
        return std::nullopt;
    const int32 line = lines->FindLineOfIndex(index);
    if (line < 0)
        return std::nullopt;
    const LineDescription description = lines->GetLineDescription(lines->GetCurrentStory(), line, true);
    return RangeData{description.start, description.start + description.length};
}

class TextSelectionSuite : public CLXUnknown<ITextSelectionSuite> {
public:
    using CLXUnknown::CLXUnknown;

    void SetTargetEventHandler(IEventHandler* handler) override { target = handler; }

    void SetTextSelection(const RangeData& range, const UIDRef& story, int32) override
    {
        Change(this, story, range);
        if (TextSelectionData* data = TextSelectionDataOf(this))
            data->SetAnchor(range.start);
    }

    void Deselect() override { Change(this, {}, {}); }

    WeakPtr<IEventHandler> target;
};

class TextNavigation : public CLXUnknown<SVTextNavigationSuite> {
public:
    using CLXUnknown::CLXUnknown;

    void SetCaret(int32 index, RangeData::Lean lean) override
    {
        TextSelectionData* data = TextSelectionDataOf(this);
        if (!data)
            return;
        // With Shift and an anchor, the range runs from the anchor, which stays: anchor 3 and
        // index 8 select 3 to 8. Otherwise the index is both ends and the new anchor. A negative
        // anchor means none.
        const bool extends = IsShiftKeyPressed() && data->GetAnchor() >= 0;
        const int32 anchor = extends ? data->GetAnchor() : index;
        Change(this, NavigatedStory(data), {anchor, index, lean});
        data->SetAnchor(anchor);
    }

    void SelectUnitAt(int32 index, RangeData::Lean lean, Units unit) override
    {
        TextSelectionData* data = TextSelectionDataOf(this);
        if (!data)
            return;
        int32 end = index;
        const int32 start = GetUnitRange(unit, index, end);
        Change(this, NavigatedStory(data), {start, end, lean});
        data->SetAnchor(start);
    }

    // Returns the start and hands back the end through the argument. Without a story both are the
    // index as given. The end is kept to LastIndexOf, so in a story of length 6 the character at 5
    // is the empty range 5 to 5.
    int32 GetUnitRange(Units unit, int32 index, int32& end) const override
    {
        const TextSelectionData* data = TextSelectionDataOf(this);
        const auto model = data ? Instantiate<ITextModel>(NavigatedStory(data)) : nullptr;
        end = index;
        if (!model)
            return index;

        index = std::clamp(index, 0, LastIndexOf(model));
        RangeData range;
        switch (unit) {
        case kCharacter: range = {index, std::min(index + 1, LastIndexOf(model))}; break;
        case kWord: range = WordAround(model, index); break;
        // Falls back on the paragraph when the view has no line for the index. The paragraph is
        // worked out in either case.
        case kLine: range = LineAround(data, index).value_or(ParagraphAround(model, index)); break;
        case kParagraph: range = ParagraphAround(model, index); break;
        case kStory: range = {0, LastIndexOf(model)}; break;
        }
        end = std::min(range.end, LastIndexOf(model));
        return range.start;
    }

    RangeData GetSelection(bool16& leanIsUnset) const override
    {
        leanIsUnset = false;
        const TextSelectionData* data = TextSelectionDataOf(this);
        return data ? data->GetRange() : RangeData{};
    }

    /// The end that moves steps out over the deleted text that it has entered.
    void SetSelection(const RangeData* range, LooseEnd looseEnd, bool16, std::pair<UID, UID> deleted) override
    {
        TextSelectionData* data = TextSelectionDataOf(this);
        if (!data || !range)
            return;
        const int32 anchor = data->GetAnchor();
        RangeData selected = *range;
        int32 start = 0;
        int32 length = 0;
        const auto model = Instantiate<ITextModel>(NavigatedStory(data));
        // An end is moved only if it lies strictly inside the deleted text and the other end is
        // the anchor. With deleted text at 10 of length 5, anchor 4 turns 4 to 12 into 4 to 15,
        // and anchor 20 turns 12 to 20 into 10 to 20.
        if (model && model->FindTextIndex(deleted.first, 0, &start, &length)) {
            const auto isInside = [&](int32 index) { return index > start && index < start + length; };
            if (anchor == selected.start && isInside(selected.end))
                selected.end = start + length;
            else if (anchor == selected.end && isInside(selected.start))
                selected.start = start;
        }
        Change(this, NavigatedStory(data), selected);
        // The old anchor survives if the caller leaves the loose end open and it is an end of the
        // range passed in.
        const bool keepsAnchor = looseEnd == kEitherEnd && (anchor == range->start || anchor == range->end);
        data->SetAnchor(keepsAnchor ? anchor : range->start);
    }

    void SelectAll() override
    {
        if (TextSelectionData* data = TextSelectionDataOf(this))
            Change(this, NavigatedStory(data), {0, LastIndexOf(Instantiate<ITextModel>(NavigatedStory(data)))});
    }
};

struct TextSelectionRange : CLXUnknown<ITextSelectionRange> {
    using CLXUnknown::CLXUnknown;

    bool16 IsRange() const override
    {
        const TextSelectionData* data = TextSelectionDataOf(this);
        return data && !data->GetRange().IsEmpty();
    }
};

/// Changes the selected text with the story's commands, and leaves a caret after the change.
class TextEditing : public CLXUnknown<ITextEditTarget> {
public:
    using CLXUnknown::CLXUnknown;

    bool16 CanEdit() const override
    {
        const TextSelectionData* data = TextSelectionDataOf(this);
        return data && !data->IsShutDown() && data->QueryTextModel();
    }

    // Replaces the selection with a delete and then an insert. With 3 to 7 selected and three
    // characters given, four are deleted at 3, the text goes in at 3 and the caret ends at 6. If
    // the delete fails, nothing is inserted. The range is read first because Remove reduces the
    // selection to a caret.
    ErrorCode InsertText(const WideString& text) override
    {
        if (!CanEdit())
            return kFailure;
        const RangeData range = TextSelectionDataOf(this)->GetRange();
        if (const ErrorCode removed = Remove(range); removed != kSuccess)
            return removed;
        const auto model = TextSelectionDataOf(this)->QueryTextModel();
        const InterfacePtr<ITextCommandFactory> commands{model};
        const auto insert = commands->CreateInsertCommand(range.start, boost::make_shared<WideString>(text));
        const ErrorCode inserted = CmdUtils::ProcessCommand(insert);
        if (inserted == kSuccess)
            PlaceCaret(range.start + text.CharCount());
        return inserted;
    }

    ErrorCode Remove(const RangeData& range)
    {
        if (range.IsEmpty())
            return kSuccess;
        const InterfacePtr<ITextCommandFactory> commands{TextSelectionDataOf(this)->QueryTextModel()};
        const ErrorCode removed =
            CmdUtils::ProcessCommand(commands->CreateDeleteCommand(range.start, range.Length()));
        if (removed == kSuccess)
            PlaceCaret(range.start);
        return removed;
    }

    // Meant for after a successful command, as the index counts in the changed text. It stays in
    // the selected story, whatever story the view has made current.
    void PlaceCaret(int32 index)
    {
        TextSelectionData* data = TextSelectionDataOf(this);
        Change(this, data->GetStoryRef(), {index, index});
        data->SetAnchor(index);
    }
};

class TextKeys : public CLXUnknown<ITextKeys> {
public:
    using CLXUnknown::CLXUnknown;

    bool16 HandleKey(IEvent* event) override
    {
        TextSelectionData* data = TextSelectionDataOf(this);
        auto* editing = As<TextEditing>(Peek<ITextEditTarget>(this));
        if (!data || !editing || !editing->CanEdit() || event->GetType() != IEvent::kKeyDown)
            return false;

        const RangeData range = data->GetRange();
        const int32 last = LastIndexOf(data->QueryTextModel());
        switch (event->GetVirtualKey()) {
        case kVirtualBackspaceKey:
            // A caret at 5 removes 4 to 5 here, and 5 to 6 with the Delete key. At 0, or at the
            // last index for Delete, the range stays empty, so Remove runs no command and the key
            // still counts as handled.
            editing->Remove(range.IsEmpty() ? RangeData{std::max(0, range.start - 1), range.start} : range);
            return true;
        case kVirtualDeleteKey:
            editing->Remove(range.IsEmpty() ? RangeData{range.start, std::min(last, range.start + 1)} : range);
            return true;
        case kVirtualLeftArrowKey: return Move(event, -1);
        case kVirtualRightArrowKey: return Move(event, +1);
        default: return false;
        }
    }

private:
    /// With Shift, the end that is not the anchor moves; without, a range becomes a caret at one of its ends.
    bool16 Move(IEvent* event, int32 step)
    {
        TextSelectionData* data = TextSelectionDataOf(this);
        const RangeData range = data->GetRange();
        const bool extends = event->ShiftKeyDown() && data->GetAnchor() >= 0;
        const int32 anchor = extends ? data->GetAnchor() : -1;
        // With anchor 3 and 3 to 7 selected, Shift and Right give 3 to 8. Without Shift the range
        // closes without a step, at 3 for Left and at 7 for Right, while a caret at 5 goes to 4 or
        // 6.
        const int32 moving = extends ? (anchor == range.start ? range.end : range.start) : range.start;
        int32 to = extends || range.IsEmpty() ? moving + step : (step < 0 ? range.start : range.end);
        to = std::clamp(to, 0, LastIndexOf(data->QueryTextModel()));
        Change(this, data->GetStoryRef(), {extends ? anchor : to, to});
        data->SetAnchor(extends ? anchor : to);
        return true;
    }
};

/// What the manager's concrete selection of text selects.
struct ManagedTextSelectionData : CLXUnknown<ITextSelectionData> {
    using CLXUnknown::CLXUnknown;

    UIDRef GetStoryRef() const override { return Data() ? Data()->GetStoryRef() : UIDRef{}; }
    InterfacePtr<ILXUnknown> QuerySelectedStory() const override
    {
        return Data() ? Data()->QuerySelectedStory() : nullptr;
    }
    InterfacePtr<ITextModel> QueryTextModel() const override
    {
        return Data() ? Data()->QueryTextModel() : nullptr;
    }
    RangeData GetRange() const override { return Data() ? Data()->GetRange() : RangeData{}; }
    void SetShutDown(bool16 shutDown) override
    {
        if (TextSelectionData* data = Data())
            data->SetShutDown(shutDown);
    }

private:
    // Looked up anew on each call, so a manager without a text selection answers with empty
    // values.
    TextSelectionData* Data() const { return TextSelectionDataOf(this); }
};

struct SelectionDataBase : CLXUnknown<ISelectionDataBase> {
    using CLXUnknown::CLXUnknown;

    void SetDataBase(IDataBase* to) override { dataBase = to; }
    IDataBase* GetDataBase() const override { return dataBase; }

    IDataBase* dataBase = nullptr;
};

} // namespace

// Shutting down hides the story but does not forget it: fStory and fRange stay, and
// SetShutDown(false) makes them readable again.
InterfacePtr<ILXUnknown> TextSelectionData::QuerySelectedStory() const
{
    return fShutDown ? nullptr : Instantiate<ILXUnknown>(fStory);
}

InterfacePtr<ITextModel> TextSelectionData::QueryTextModel() const
{
    return fShutDown ? nullptr : Instantiate<ITextModel>(fStory);
}

// Fits the stored range to the text as it is now, which an edit may have shortened since. With a
// length of 6, a stored 4 to 9 reads as 4 to 5, while fRange itself is unchanged.
RangeData TextSelectionData::GetRange() const
{
    const auto model = QueryTextModel();
    if (!model || !fRange.IsValid())
        return {};
    const int32 last = LastIndexOf(model);
    return {std::clamp(fRange.start, 0, last), std::clamp(fRange.end, 0, last), fRange.lean};
}

void TextSelectionData::SetShutDown(bool16 shutDown)
{
    fShutDown = shutDown;
}

// Returns whether anything changed, which decides in Change whether the selection broadcasts.
// Without a model both story and range are dropped; an invalid range drops the range alone.
bool TextSelectionData::Select(const UIDRef& story, const RangeData& range)
{
    const auto model = Instantiate<ITextModel>(story);
    const RangeData selected = model && range.IsValid() ? range : RangeData{};
    if (story == fStory && selected == fRange)
        return false;

    // Must come before the assignments below, because QueryTextModel and GetRange read fStory and
    // fRange. The GetRange after them gives the new range.
    Verdanta::TextRange old{QueryTextModel(), GetRange()};
    fStory = model ? story : UIDRef{};
    fRange = selected;
    fLastChange.emplace(std::move(old), Verdanta::TextRange{model, GetRange()}, view.Get());
    return true;
}

TextSelectionData* TextSelectionDataOf(const ILXUnknown* manager)
{
    return As<TextSelectionData>(TextSelectionOf(manager), TextSelectionData::kIID);
}

// Gives null without a view. If the concrete selection cannot be created, the manager is still
// returned, but without a text selection in it.
InterfacePtr<ISelectionManager> NewStorySelection(IControlView* view, IDataBase* dataBase)
{
    if (!view)
        return nullptr;
    auto manager = NewSelectionManager(dataBase, kTextSelectionManagerBoss);
    if (const auto selection = CreateObject<IConcreteSelection>(kTextSelectionBoss)) {
        // Set before Add, so that the selection joins the manager with its view known.
        // NavigatedStory and LineAround find the current story and its lines through it.
        As<TextSelectionData>(Peek<ITextSelectionData>(selection))->view = view;
        const IWidgetModelRef* model = Peek<IWidgetModelRef>(view);
        manager->Add(selection, model ? model->GetModelRef() : UIDRef{});
    }
    return Hold<ISelectionManager>(manager);
}

// The three suites stand on both bosses, since TextSelectionOf finds the data from either. Editing
// and keys stand on the manager alone, and must stay together: TextKeys casts its own boss's edit
// target to TextEditing.
void InstallTextSelection()
{
    DefineBoss(kTextSelectionBoss)
        .Like(kConcreteSelectionBoss)
        .With<TextSelectionData>()
        .With<SelectionDataBase>()
        .With<TextSelectionSuite>()
        .With<TextNavigation>()
        .With<TextSelectionRange>();
    DefineBoss(kTextSelectionManagerBoss)
        .Like(kSelectionManagerBoss)
        .Without(ISelectionHighlighter::kIID)
        .With<ManagedTextSelectionData>()
        .With<TextSelectionSuite>()
        .With<TextNavigation>()
        .With<TextSelectionRange>()
        .With<TextEditing>()
        .With<TextKeys>();
}

} // namespace standin
