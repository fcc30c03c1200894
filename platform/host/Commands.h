#pragma once

#include "platform/host/DataBase.h"
#include "platform/host/Strings.h"

#include <memory>

/// One undoable change. Its parameters are further interfaces of its boss.
class ICommand : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("ICommand");

    /// The objects to work on. A command that makes objects lists them here when it is done.
    virtual void SetItemList(const UIDList& items) = 0;
    /// Null until a list has been set.
    virtual const UIDList* GetItemList() const = 0;
    virtual const UIDList& GetItemListReference() const = 0;
    virtual bool16 IsDone() const = 0;
};

/// Makes one undo step of the commands processed while it is open. Good until it is ended or aborted.
class ICommandSequence {
public:
    virtual void SetName(const LXString& name) = 0;

protected:
    ~ICommandSequence() = default;
};

/// A sequence that can also be taken back as a whole, or in part while it stays open.
class IAbortableCmdSeq : public ICommandSequence {
protected:
    ~IAbortableCmdSeq() = default;
};

class CmdUtils {
public:
    static constexpr int32 kNormalPriority = 1;

    /// Null when the class is unknown.
    static InterfacePtr<ICommand> CreateCommand(ClassID commandClass);
    /// Runs the command now. One that fails changes nothing, and sets the global error code.
    static ErrorCode ProcessCommand(ICommand* command);
    /// Holds the command, and runs it when the present event has been handled. Higher priorities run first.
    static ErrorCode ScheduleCommand(ICommand* command, int32 priority = kNormalPriority);

    /// Sequences nest; the outermost is the undo step.
    static ICommandSequence* BeginCommandSequence(const LXString& name = kNullString);
    static IAbortableCmdSeq* BeginAbortableCmdSeq(const LXString& name = kNullString);
    /// The outermost sequence undoes its commands instead when the global error code is set.
    static void EndCommandSequence(ICommandSequence* sequence);
    /// Undoes the sequence's commands and ends it.
    static void AbortCommandSequence(ICommandSequence* sequence);
    /// Undoes the sequence's commands and leaves it open.
    static void RollBackCommandSequence(ICommandSequence* sequence);

    /// Whether the host shows the busy cursor during long commands.
    static bool16 IsBusyCursorEnabled();
    static void EnableBusyCursor(bool16 enable);

    /// A sequence that is open for as long as this object lives.
    class SequenceContext {
    public:
        explicit SequenceContext(const LXString& name) : fSequence(BeginCommandSequence(name)) {}
        SequenceContext(const SequenceContext&) = delete;
        SequenceContext& operator=(const SequenceContext&) = delete;
        ~SequenceContext() { EndCommandSequence(fSequence); }

    private:
        ICommandSequence* fSequence;
    };

    struct SequenceAborter {
        void operator()(IAbortableCmdSeq* sequence) const { AbortCommandSequence(sequence); }
    };
    /// An abortable sequence that is aborted when it is let go; it is ended by releasing it to
    /// EndCommandSequence.
    using OpenSequence = std::unique_ptr<IAbortableCmdSeq, SequenceAborter>;
};
