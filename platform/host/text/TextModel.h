#pragma once

#include "platform/host/Commands.h"

#include <boost/shared_ptr.hpp>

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
};

/// A position in a story, which it holds.
class TextIterator {
public:
    TextIterator(const ITextModel* model, int32 position) : fModel(Hold(model)), fPosition(position) {}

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
};
