#pragma once

#include "platform/host/Commands.h"
#include "platform/host/Errors.h"
#include "standin/host/Host.h"

#include <functional>
#include <list>
#include <optional>

namespace standin {

/// The base of the host's commands. Do makes its changes, and calls RecordUndo for each.
class Command : public CLXUnknown<ICommand> {
public:
    using CLXUnknown::CLXUnknown;

    void SetItemList(const UIDList& items) override { fItems = items; }
    const UIDList* GetItemList() const override { return fItems ? &*fItems : nullptr; }
    const UIDList& GetItemListReference() const override;
    bool16 IsDone() const override { return fIsDone; }

protected:
    virtual ErrorCode Do() = 0;

private:
    friend class CommandProcessor;

    std::optional<UIDList> fItems;
    bool fIsDone = false;
};

/// A command for which the stand-in has nothing to do. It succeeds, and changes nothing.
class EmptyCommand : public Command {
public:
    using Command::Command;

protected:
    ErrorCode Do() override { return kSuccess; }
};

/// Says how to take back a change that has just been made. Outside a command or sequence it does nothing.
void RecordUndo(std::function<void()> undo);

/// Runs commands, and keeps the steps that the user can undo.
class CommandProcessor : public HostState {
public:
    ErrorCode Process(ICommand* command);
    void Schedule(ICommand* command, int32 priority);
    void RunScheduled();
    /// From now on, commands of the class fail with the code without running; kSuccess ends that.
    void MakeFail(ClassID commandClass, ErrorCode code = kFailure);
    /// The class of every command processed so far, failed ones too.
    const std::vector<ClassID>& Processed() const { return fProcessed; }

    IAbortableCmdSeq* Begin(const LXString& name);
    void RollBack(ICommandSequence* sequence);
    void End(ICommandSequence* sequence);
    void Abort(ICommandSequence* sequence);
    int32 SequenceDepth() const { return LengthOf(fOpen); }
    void Record(std::function<void()> undo);

    /// Oldest first. A command or sequence that changed nothing is no step.
    std::vector<LXString> UndoStepNames() const;
    void Undo();

    void Close() override { RunScheduled(); }
    void LetGo() override;
    void CheckAtRest() override;

    ErrorCode globalErrorCode = kSuccess;
    bool busyCursorEnabled = true;

private:
    /// A stretch of the journal, from its start to the next step or the end.
    struct Sequence final : IAbortableCmdSeq {
        Sequence(const LXString& name, std::size_t start) : name(name), start(start) {}
        void SetName(const LXString& newName) override { name = newName; }

        LXString name;
        std::size_t start;
    };

    std::list<Sequence>::iterator FindOpen(ICommandSequence* sequence);
    void Commit(ICommandSequence* sequence);
    void UndoBackTo(std::size_t start);

    std::vector<std::function<void()>> fJournal;
    std::list<Sequence> fOpen;
    std::vector<Sequence> fSteps;
    std::list<KeyValuePair<int32, InterfacePtr<ICommand>>> fScheduled;
    std::vector<KeyValuePair<ClassID, ErrorCode>> fFailures;
    std::vector<ClassID> fProcessed;
    bool fIsUndoing = false;
};

void InstallCommands();

} // namespace standin
