/*
 * Holds the text of a story, the tracked deletions marked in it, and the commands that edit it.
 * The text starts as a single return, and Insert and Remove refuse anything that would put text
 * after that return or take it away, so a story is never empty. Both first change the text, then
 * adjust the marked ranges, raise the revision and broadcast, so whoever listens finds the story
 * already consistent. The commands wrap the two and record the opposite call as undo. Chunks,
 * strands and the command factory sit on the story's boss and reach it from there.
 */
#include "standin/host/text/Story.h"

#include "standin/host/Bosses.h"
#include "standin/host/Commands.h"
#include "standin/host/Documents.h"
#include "standin/host/Subject.h"

namespace standin {
namespace {

struct StoryChunks : CLXUnknown<ITextChunks> {
    using CLXUnknown::CLXUnknown;

    Chunk QueryChunkAt(int32 position) const override
    {
        const InterfacePtr<ITextModel> story{this};
        // A chunk begins at the position asked for, not at a fixed boundary. In a story of 8
        // characters, position 6 gives a chunk of 2, and position 8 or beyond gives an empty one.
        return {{story, position}, std::clamp(story->GetLength() - position, 0, Story::kChunkLength)};
    }
};

/// The position that composition has reached; the stand-in's text is composed whenever it is asked for.
struct StrandPosition : CLXUnknown<IStrandPosition> {
    using CLXUnknown::CLXUnknown;

    void Refresh(int32, ITextFrame*) override {}
    void SetIndex(int32 to) override { index = to; }
    int32 GetIndex() const override { return index; }

    int32 index = 0;
};

struct ChangeStrand : CLXUnknown<IChangeStrand> {
    using CLXUnknown::CLXUnknown;

    UID FindChange(int32 index, ClassID kind) const override
    {
        // Deletions are the one kind of change a story records, so other kinds find nothing.
        const Story::Change* change = kind == kDeletedTextChange ? As<Story>(this)->ChangeAt(index) : nullptr;
        return change ? change->record : kInvalidUID;
    }
};

// A snapshot: start and end are set when Story::QueryTextFocus makes it, and later edits do not
// move them.
struct TextFocus : CLXUnknown<ITextFocus> {
    using CLXUnknown::CLXUnknown;

    InterfacePtr<ITextModel> QueryModel() const override { return model; }
    int32 GetStart() const override { return start; }
    int32 GetEnd() const override { return end; }

    InterfacePtr<ITextModel> model;
    int32 start = 0;
    int32 end = 0;
};

inline constexpr ClassID kTextFocusBoss = ClassID::Named("TextFocusBoss");

struct InsertTextCommand : Command {
    using Command::Command;

    ErrorCode Do() override
    {
        if (!story->Insert(position, *text))
            return kFailure;
        // Recorded only after the insertion succeeded. The count is in characters, the unit that
        // Remove expects.
        RecordUndo([story = story, position = position, count = text->CharCount()] {
            story->Remove(position, count);
        });
        return kSuccess;
    }

    InterfacePtr<Story> story;
    int32 position = 0;
    boost::shared_ptr<WideString> text;
};

struct DeleteTextCommand : Command {
    using Command::Command;

    ErrorCode Do() override
    {
        // Has to be read before Remove takes it out. GetText would cut a range that is too long,
        // but Remove refuses such a range, so whenever undo is recorded this is exactly the
        // removed text.
        const WideString removed = story->GetText({position, count});
        if (!story->Remove(position, count))
            return kFailure;
        RecordUndo([story = story, position = position, removed] { story->Insert(position, removed); });
        return kSuccess;
    }

    InterfacePtr<Story> story;
    int32 position = 0;
    int32 count = 0;
};

// Only prepares commands; the caller has to process them. Each command holds the story, and the
// text to insert stays shared with the caller until Do reads it.
struct TextCommandFactory : CLXUnknown<ITextCommandFactory> {
    using CLXUnknown::CLXUnknown;

    InterfacePtr<ICommand> CreateInsertCommand(int32 position, boost::shared_ptr<WideString> text) override
    {
        auto command = CmdUtils::CreateCommand(kInsertTextCommand);
        auto* insert = As<InsertTextCommand>(command);
        insert->story = Hold(As<Story>(this));
        insert->position = position;
        insert->text = std::move(text);
        return command;
    }

    InterfacePtr<ICommand> CreateDeleteCommand(int32 position, int32 count) override
    {
        auto command = CmdUtils::CreateCommand(kDeleteTextCommand);
        auto* deletion = As<DeleteTextCommand>(command);
        deletion->story = Hold(As<Story>(this));
        deletion->position = position;
        deletion->count = count;
        return command;
    }
};

} // namespace

WideString Story::GetText(Range range) const
{
    const int32 start = std::clamp(range.start, 0, GetLength());
    // Using start as the lower bound keeps the length from going negative. In a story of 6
    // characters, {4, 5} yields 2 characters and {-2, 3} yields 1.
    const int32 end = std::clamp(range.End(), start, GetLength());
    return fText.Substring(start, end - start);
}

InterfacePtr<IStrandPosition> Story::QueryPrimaryStrand() const
{
    return InterfacePtr<IStrandPosition>{this};
}

InterfacePtr<ILXUnknown> Story::QueryStrand(ClassID strand, LXIID iid) const
{
    // The strand is no object of its own, just another interface on the story's boss.
    return strand == kChangeStrand ? InterfacePtr<ILXUnknown>{this, iid} : nullptr;
}

// For a record that marks {4, 3}, offset 1 gives index 5 and length 3. Either pointer may be null.
bool16 Story::FindTextIndex(UID object, int32 offset, int32* index, int32* length) const
{
    const auto change = std::ranges::find(fChanges, object, &Change::record);
    if (!object.IsValid() || change == fChanges.end())
        return false;
    if (index)
        *index = change->range.start + offset;
    if (length)
        *length = change->range.length;
    return true;
}

InterfacePtr<ITextFocus> Story::QueryTextFocus(int32 index, int32 length, int32)
{
    auto focus = CreateObject<ITextFocus>(kTextFocusBoss);
    auto* made = As<TextFocus>(focus);
    made->model = Hold<ITextModel>(this);
    // Both ends stop at the closing return, so that text can still be inserted there. With 6
    // characters, index 4 and length 9 give 4 to 5.
    made->start = std::clamp(index, 0, GetLength() - 1);
    made->end = std::clamp(index + length, made->start, GetLength() - 1);
    return focus;
}

bool Story::Insert(int32 position, const WideString& text)
{
    // A position equal to the length is refused, because the text would land behind the closing
    // return.
    if (position < 0 || position >= GetLength())
        return false;

    fText.Insert(text, position);
    const int32 count = text.CharCount();
    for (auto& [record, range] : fChanges) {
        // Text put at either edge of a marked range stays unmarked; only text put inside it is
        // marked too. For {4, 3}, two characters at 4 give {6, 3}, at 5 they give {4, 5}, and at 7
        // they change nothing.
        if (range.start >= position)
            range.start += count;
        else if (range.End() > position)
            range.length += count;
    }
    ++fRevision;
    Range inserted{position, count};
    // The message carries the address of a local, so a listener must copy the range if it needs it
    // later.
    Broadcast(this, kTextInsertedMsg, ITextModel::kIID, &inserted);
    return true;
}

bool Story::Remove(int32 position, int32 count)
{
    // With 6 characters, the most that can go is Remove(0, 5), which is what Clear asks for.
    if (position < 0 || count < 0 || position + count >= GetLength())
        return false;

    fText.Remove(position, count);
    for (auto& [record, range] : fChanges) {
        // Each end moves back by the count, but not past the place of the removal. Removing 3
        // characters at 2 turns {4, 3} into {2, 2}: one marked character went, and two remain.
        const int32 start = range.start <= position ? range.start : std::max(position, range.start - count);
        const int32 end = range.End() <= position ? range.End() : std::max(position, range.End() - count);
        range = {start, end - start};
    }
    // A change whose text is all gone ends up with length 0. Without its entry, FindTextIndex no
    // longer finds the record.
    std::erase_if(fChanges, [](const Change& change) { return change.range.length == 0; });
    ++fRevision;
    Range removed{position, count};
    Broadcast(this, kTextRemovedMsg, ITextModel::kIID, &removed);
    return true;
}

// Where ranges overlap, the one marked first wins. The pointer leads into fChanges, so marking or
// removing text can make it stale.
const Story::Change* Story::ChangeAt(int32 index) const
{
    const auto found = std::ranges::find_if(fChanges, [=](const Change& change) {
        return index >= change.range.start && index < change.range.End();
    });
    return found == fChanges.end() ? nullptr : &*found;
}

// The characters stay in the text. Nothing is broadcast; the raised revision is what makes a view
// compose again and show the mark.
UID Story::MarkDeleted(Range range)
{
    const auto record = CreateObject<ILXUnknown>(GetDataBase(this), kChangeRecordBoss);
    fChanges.push_back({GetUID(record), range});
    ++fRevision;
    return fChanges.back().record;
}

void TrackerTextFocus::SetTextFocus(ITextFocus* focus, ParcelKey key)
{
    fFocus = Hold(focus);
    fKey = key;
}

InterfacePtr<ILXUnknown> TrackerTextFocus::GetTextObject() const
{
    return fFocus ? InterfacePtr<ILXUnknown>{fFocus->QueryModel()} : nullptr;
}

void InstallStories()
{
    // These have to share one boss, since the helpers find the text with As<Story>(this).
    DefineBoss(kStoryBoss)
        .With<Story>()
        .With<StoryChunks>()
        .With<StrandPosition>()
        .With<ChangeStrand>()
        .With<TextCommandFactory>()
        .With<Subject>();
    DefineBoss(kDocumentBoss).With<StoryList>();
    DefineBoss(kTextFocusBoss).With<TextFocus>();
    DefineBoss(kChangeRecordBoss);
    DefineBoss(kInsertTextCommand).With<InsertTextCommand>();
    DefineBoss(kDeleteTextCommand).With<DeleteTextCommand>();
}

} // namespace standin
