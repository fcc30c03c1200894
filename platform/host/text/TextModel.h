#pragma once

#include "platform/host/Commands.h"

#include <boost/shared_ptr.hpp>

class ITextFocus;
class ITextFrame;

/// Marks the text of a table in a story: its start, and each of its cells' ends.
inline constexpr char32_t kTableStartCharacter = 0x16;
inline constexpr char32_t kTableContinuedCharacter = 0x17;

/// The strand of a story that keeps its tracked changes, as an IChangeStrand.
inline constexpr ClassID kChangeStrand{0x208};
/// A change record of deleted text.
inline constexpr ClassID kDeletedTextChange{0xA40A};

/// On a story: how far its text has been composed.
class IStrandPosition : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x241};
    static constexpr int32 kAllText = -1;

    /// Composes the frame's text, up to an index.
    virtual void Refresh(int32 index, ITextFrame* frame) = 0;
    /// The index at which the story's views begin to compose.
    virtual void SetIndex(int32 index) = 0;
    virtual int32 GetIndex() const = 0;
};

/// The text of a story. Positions count characters; the last character closes the story and is always there.
class ITextModel : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x202};

    struct Range {
        int32 start = 0;
        int32 length = 0;

        int32 End() const { return start + length; }
    };

    virtual int32 GetLength() const = 0;
    /// The story's own text is its first range; that of its tables and notes follows.
    virtual Range GetRange(int32 index) const = 0;
    virtual WideString GetText(Range range) const = 0;

    /// The position at which composition and the views stand.
    virtual InterfacePtr<IStrandPosition> QueryPrimaryStrand() const = 0;
    /// One of the story's strands, as that interface; null when it has none.
    virtual InterfacePtr<ILXUnknown> QueryStrand(ClassID strand, LXIID iid) const = 0;
    /// The text index of an offset into an object of the story, such as a change record; with a length, also
    /// how long the object's text is. False when the story has no such object.
    virtual bool16 FindTextIndex(UID object, int32 offset, int32* index, int32* length) const = 0;
    /// A text focus of the story, from the index on for that many characters.
    virtual InterfacePtr<ITextFocus> QueryTextFocus(int32 index, int32 length, int32 flags) = 0;
};

/// The changes that are tracked in a story's text, each a record in the story's database.
class IChangeStrand : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x215};

    /// The record of the kind that covers the index, or kInvalidUID.
    virtual UID FindChange(int32 index, ClassID kind) const = 0;
};

/// A range of a story that somebody is working on.
class ITextFocus : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("ITextFocus");

    virtual InterfacePtr<ITextModel> QueryModel() const = 0;
    virtual int32 GetStart() const = 0;
    virtual int32 GetEnd() const = 0;
};

/// Which of the stories of a view a text focus belongs to: the story's index plus one, 0 for none.
struct ParcelKey {
    int32 value = 0;

    bool operator==(const ParcelKey&) const = default;
};

/// On a tracker's boss: the text that the press fell in.
class ITextTrackerFocus : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x211};

    /// The focus may be null.
    virtual void SetTextFocus(ITextFocus* focus, ParcelKey key) = 0;
    virtual InterfacePtr<ITextFocus> QueryTextFocus() const = 0;
    virtual ParcelKey GetParcelKey() const = 0;
    /// What the press fell in, as the view's text selection target knows it: the story, or null.
    virtual InterfacePtr<ILXUnknown> GetTextObject() const = 0;
    /// The focus's start, or -1 without one.
    virtual int32 GetPosition() const = 0;
};

/// Its name where the tracker asks where its press fell.
using ITrackerTextFocus = ITextTrackerFocus;

/// A position in a story, which it holds.
class TextIterator {
public:
    TextIterator(const ITextModel* model, int32 position) : fModel(Hold(model)), fPosition(position) {}

    int32 Position() const { return fPosition; }
    /// 0 outside the story.
    char32_t GetChar() const { return fModel->GetText({fPosition, 1}).GetWChar(0); }
    TextIterator& operator++() { return ++fPosition, *this; }
    TextIterator& operator--() { return --fPosition, *this; }

    void AppendToStringAndIncrement(WideString& text, int32 count)
    {
        text.Append(fModel->GetText({fPosition, count}));
        fPosition += count;
    }

private:
    InterfacePtr<const ITextModel> fModel;
    int32 fPosition;
};

/// Reads a story in the pieces in which it is stored.
class ITextChunks : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x233};

    struct Chunk {
        TextIterator start;
        /// 0 beyond the story's end.
        int32 length;
    };

    virtual Chunk QueryChunkAt(int32 position) const = 0;
};

/// Makes the commands that change a story.
class ITextCommandFactory : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x2FE};

    virtual InterfacePtr<ICommand> CreateInsertCommand(int32 position, boost::shared_ptr<WideString> text) = 0;
    virtual InterfacePtr<ICommand> CreateDeleteCommand(int32 position, int32 count) = 0;
};
