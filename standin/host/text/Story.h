#pragma once

#include "platform/host/text/TextModel.h"

namespace standin {

/// A Story with its chunks and its command factory. Make it in a database.
inline constexpr ClassID kStoryBoss = ClassID::Named("StoryBoss");
inline constexpr ClassID kInsertTextCommand = ClassID::Named("InsertTextCommand");

class Story : public CLXUnknown<ITextModel> {
public:
    /// Short, so that even a few words come in several chunks.
    static constexpr int32 kChunkLength = 3;

    using CLXUnknown::CLXUnknown;

    int32 GetLength() const override { return fText.CharCount(); }
    Range GetRange(int32 index) const override { return {0, index == 0 ? GetLength() : 0}; }
    WideString GetText(Range range) const override { return fText.Substring(range.start, range.length); }

    void Insert(int32 position, const WideString& text) { fText.Insert(text, position); }
    /// Leaves the closing character.
    void Clear() { fText.Remove(0, GetLength() - 1); }

private:
    LXString fText = "\r";
};

void InstallStories();

} // namespace standin
