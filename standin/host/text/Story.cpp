#include "standin/host/text/Story.h"

#include "standin/host/Bosses.h"
#include "standin/host/Commands.h"
#include "standin/host/Subject.h"

namespace standin {
namespace {

struct StoryChunks : CLXUnknown<ITextChunks> {
    using CLXUnknown::CLXUnknown;

    Chunk QueryChunkAt(int32 position) const override
    {
        const InterfacePtr<ITextModel> story{this};
        return {{story, position}, std::clamp(story->GetLength() - position, 0, Story::kChunkLength)};
    }
};

struct InsertTextCommand : Command {
    using Command::Command;

    ErrorCode Do() override
    {
        if (position < 0 || position >= story->GetLength())
            return kFailure;

        story->Insert(position, *text);
        return kSuccess;
    }

    InterfacePtr<Story> story;
    int32 position = 0;
    boost::shared_ptr<WideString> text;
};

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
};

} // namespace

void InstallStories()
{
    DefineBoss(kStoryBoss).With<Story>().With<StoryChunks>().With<TextCommandFactory>().With<Subject>();
    DefineBoss(kInsertTextCommand).With<InsertTextCommand>();
}

} // namespace standin
