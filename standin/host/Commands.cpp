/*
 * Runs each command inside a command sequence and keeps one journal of undo functions, in which a
 * sequence or finished step is marked by its start index. Commands add to the journal through
 * RecordUndo while they run, and a failed one is undone back to its own start. When the outermost
 * sequence is committed, its stretch of the journal becomes a step for Undo. CmdUtils and
 * ErrorUtils pass their calls on to the one CommandProcessor.
 */
#include "standin/host/Commands.h"

#include "standin/host/EventLoop.h"

namespace standin {

const UIDList& Command::GetItemListReference() const
{
    // Static, so that the returned reference stays valid for a command without a list.
    static const UIDList none;
    return fItems ? *fItems : none;
}

void RecordUndo(std::function<void()> undo)
{
    The<CommandProcessor>().Record(std::move(undo));
}

ErrorCode CommandProcessor::Process(ICommand* anyCommand)
{
    Require(anyCommand, "a null command is never processed");
    // The cast is unchecked, so the command must derive from Command. Holding it keeps it alive
    // until Process returns.
    const auto command = Hold(static_cast<Command*>(anyCommand));
    fProcessed.push_back(GetClass(command));

    const auto failure =
        std::ranges::find(fFailures, GetClass(command), &KeyValuePair<ClassID, ErrorCode>::key);
    ICommandSequence* own = Begin(kNullString);
    // A class named in MakeFail yields its code here, and Do is not called.
    const ErrorCode result = failure != fFailures.end() ? failure->value : command->Do();
    if (result != kSuccess) {
        Abort(own);
        return globalErrorCode = result;
    }

    command->fIsDone = true;
    Commit(own);
    return kSuccess;
}

void CommandProcessor::Schedule(ICommand* command, int32 priority)
{
    // Equal priorities keep the order in which they were scheduled: with 5 and 3 waiting, another
    // 5 goes between them.
    const auto firstLower = std::ranges::find_if(fScheduled, [=](auto& entry) { return entry.key < priority; });
    fScheduled.insert(firstLower, {priority, Hold(command)});
}

void CommandProcessor::RunScheduled()
{
    while (!fScheduled.empty()) {
        // Taken off the queue before it runs, since it may schedule further commands, which this
        // same loop then runs.
        const auto command = std::move(fScheduled.front().value);
        fScheduled.pop_front();
        Process(command);
    }
}

void CommandProcessor::MakeFail(ClassID commandClass, ErrorCode code)
{
    std::erase_if(fFailures, [=](auto& failure) { return failure.key == commandClass; });
    if (code != kSuccess)
        fFailures.push_back({commandClass, code});
}

IAbortableCmdSeq* CommandProcessor::Begin(const LXString& name)
{
    // Callers hand this address back, and FindOpen compares it. A list keeps it steady while other
    // sequences open and close.
    return &fOpen.emplace_back(name, fJournal.size());
}

void CommandProcessor::RollBack(ICommandSequence* sequence)
{
    UndoBackTo(FindOpen(sequence)->start);
}

void CommandProcessor::End(ICommandSequence* sequence)
{
    // The global error code counts just for the outermost sequence. If it is still set then, the
    // changes of nested sequences that ended normally are taken back too.
    if (fOpen.size() == 1 && globalErrorCode != kSuccess)
        RollBack(sequence);
    Commit(sequence);
}

void CommandProcessor::Abort(ICommandSequence* sequence)
{
    RollBack(sequence);
    Commit(sequence);
}

void CommandProcessor::Record(std::function<void()> undo)
{
    // Without the check for undoing, a change made by an undo function during a rollback would go
    // back into the journal that is being emptied.
    if (!fOpen.empty() && !fIsUndoing)
        fJournal.push_back(std::move(undo));
}

std::vector<LXString> CommandProcessor::UndoStepNames() const
{
    std::vector<LXString> names;
    for (const Sequence& step : fSteps)
        names.push_back(step.name);
    return names;
}

void CommandProcessor::Undo()
{
    Require(fOpen.empty() && !fSteps.empty(), "there is a finished step to undo");
    // The last step reaches to the end of the journal. With steps starting at 0 and 3 and five
    // entries, this runs entries 4 and 3 and leaves three.
    const std::size_t start = fSteps.back().start;
    fSteps.pop_back();
    UndoBackTo(start);
}

void CommandProcessor::LetGo()
{
    fScheduled.clear();
    fJournal.clear();
}

void CommandProcessor::CheckAtRest()
{
    for (const Sequence& sequence : fOpen)
        NoteLeftover("the open command sequence \"" + sequence.name.ToUTF8() + '"');
}

auto CommandProcessor::FindOpen(ICommandSequence* sequence) -> std::list<Sequence>::iterator
{
    const auto found = std::ranges::find_if(fOpen, [=](Sequence& open) { return &open == sequence; });
    Require(found != fOpen.end(), "only an open command sequence is ended");
    return found;
}

void CommandProcessor::Commit(ICommandSequence* sequence)
{
    const auto open = FindOpen(sequence);
    // A nested sequence leaves its entries to the outer one. If the outer starts at 4 and the
    // nested one at 6, the step that is kept starts at 4.
    if (fOpen.size() == 1 && open->start < fJournal.size())
        fSteps.push_back(*open);
    fOpen.erase(open);
}

void CommandProcessor::UndoBackTo(std::size_t start)
{
    // The former value comes back at the end, since an undo function may itself run a command that
    // rolls back.
    const bool wasUndoing = std::exchange(fIsUndoing, true);
    while (fJournal.size() > start) {
        const auto undo = std::move(fJournal.back());
        fJournal.pop_back();
        undo();
    }
    fIsUndoing = wasUndoing;
}

void InstallCommands()
{
    // A scheduled command thus waits until the current event has been dealt with.
    The<EventLoop>().AfterEachEvent([] { The<CommandProcessor>().RunScheduled(); });
}

} // namespace standin

using standin::CommandProcessor;
using standin::The;

InterfacePtr<ICommand> CmdUtils::CreateCommand(ClassID commandClass)
{
    return CreateObject<ICommand>(commandClass);
}

ErrorCode CmdUtils::ProcessCommand(ICommand* command)
{
    return The<CommandProcessor>().Process(command);
}

ErrorCode CmdUtils::ScheduleCommand(ICommand* command, int32 priority)
{
    The<CommandProcessor>().Schedule(command, priority);
    // Success means that the command is queued. If it fails later, that shows in the global error
    // code.
    return kSuccess;
}

ICommandSequence* CmdUtils::BeginCommandSequence(const LXString& name)
{
    return The<CommandProcessor>().Begin(name);
}

IAbortableCmdSeq* CmdUtils::BeginAbortableCmdSeq(const LXString& name)
{
    return The<CommandProcessor>().Begin(name);
}

void CmdUtils::EndCommandSequence(ICommandSequence* sequence)
{
    The<CommandProcessor>().End(sequence);
}

void CmdUtils::AbortCommandSequence(ICommandSequence* sequence)
{
    The<CommandProcessor>().Abort(sequence);
}

void CmdUtils::RollBackCommandSequence(ICommandSequence* sequence)
{
    The<CommandProcessor>().RollBack(sequence);
}

bool16 CmdUtils::IsBusyCursorEnabled()
{
    return The<CommandProcessor>().busyCursorEnabled;
}

void CmdUtils::EnableBusyCursor(bool16 enable)
{
    The<CommandProcessor>().busyCursorEnabled = enable;
}

ErrorCode ErrorUtils::LXGetGlobalErrorCode()
{
    return The<CommandProcessor>().globalErrorCode;
}

void ErrorUtils::LXSetGlobalErrorCode(ErrorCode code)
{
    The<CommandProcessor>().globalErrorCode = code;
}
