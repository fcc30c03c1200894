#pragma once

#include "platform/host/R8Vector.h"
#include "platform/host/text/StoryView.h"
#include "platform/host/text/TextModel.h"

#include <vector>

namespace standin {

/// A Story with its chunks, strands and command factory. Make it in a database.
inline constexpr ClassID kStoryBoss = ClassID::Named("StoryBoss");
inline constexpr ClassID kInsertTextCommand = ClassID::Named("InsertTextCommand");
inline constexpr ClassID kDeleteTextCommand = ClassID::Named("DeleteTextCommand");
/// A change record: it is only a UID of the story's database, and the story knows its text.
inline constexpr ClassID kChangeRecordBoss = ClassID::Named("ChangeRecordBoss");

/// Announced on ITextModel::kIID whenever the text changes, with a pointer to the Range that changed: the
/// inserted text, or the place of the removed text with its former length.
inline constexpr ClassID kTextInsertedMsg = ClassID::Named("TextInserted");
inline constexpr ClassID kTextRemovedMsg = ClassID::Named("TextRemoved");

/// The text of a story. Deleted text that tracked changes keep stays in it, marked by change records.
class Story : public CLXUnknown<ITextModel> {
public:
    /// Short, so that even a few words come in several chunks.
    static constexpr int32 kChunkLength = 3;

    struct Change {
        UID record;
        Range range;
    };

    using CLXUnknown::CLXUnknown;

    int32 GetLength() const override { return fText.CharCount(); }
    Range GetRange(int32 index) const override { return {0, index == 0 ? GetLength() : 0}; }
    /// Only what lies inside the story.
    WideString GetText(Range range) const override;
    InterfacePtr<IStrandPosition> QueryPrimaryStrand() const override;
    InterfacePtr<ILXUnknown> QueryStrand(ClassID strand, LXIID iid) const override;
    bool16 FindTextIndex(UID object, int32 offset, int32* index, int32* length) const override;
    InterfacePtr<ITextFocus> QueryTextFocus(int32 index, int32 length, int32 flags) override;

    /// Each answers the range changed, and announces it. Ranges beyond the closing character are refused.
    bool Insert(int32 position, const WideString& text);
    bool Remove(int32 position, int32 count);
    /// Leaves the closing character.
    void Clear() { Remove(0, GetLength() - 1); }

    /// Marks text as deleted by a tracked change, and answers the change's record.
    UID MarkDeleted(Range range);
    const std::vector<Change>& Changes() const { return fChanges; }
    /// The change that marks the character at the index; null when none does.
    const Change* ChangeAt(int32 index) const;
    /// Counts the changes of the text, so that views know when to compose again.
    uint32 GetRevision() const { return fRevision; }

private:
    LXString fText = "\r";
    std::vector<Change> fChanges;
    uint32 fRevision = 0;
};

/// What a tracker's boss knows of the text that its press fell in.
class TrackerTextFocus : public CLXUnknown<ITextTrackerFocus> {
public:
    using CLXUnknown::CLXUnknown;

    void SetTextFocus(ITextFocus* focus, ParcelKey key) override;
    InterfacePtr<ITextFocus> QueryTextFocus() const override { return fFocus; }
    ParcelKey GetParcelKey() const override { return fKey; }
    /// The story.
    InterfacePtr<ILXUnknown> GetTextObject() const override;
    int32 GetPosition() const override { return fFocus ? fFocus->GetStart() : -1; }

private:
    InterfacePtr<ITextFocus> fFocus;
    ParcelKey fKey;
};

/// The stories of a document, in the order in which they were made.
struct StoryList : CLXUnknown<IStoryListOwner> {
    using CLXUnknown::CLXUnknown;

    int32 GetStoryCount() const override { return LengthOf(stories); }
    int32 IndexOfStory(UID story) const override { return IndexIn(stories, story); }

    R8Vector<UID> stories;
};

void InstallStories();

} // namespace standin
