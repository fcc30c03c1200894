#pragma once

#include "platform/host/R8Vector.h"
#include "platform/host/Session.h"
#include "platform/host/Strings.h"
#include "platform/win32/Types.h"

/// The mouse position of an action that the mouse did not start.
inline constexpr POINT kNoMousePosition{-32767, -32767};

/// The bit of an action's state that says it can be performed now.
inline constexpr uint16 kActionEnabled = 0x1;

/// Actions whose states are wanted, to be filled in by whoever performs them.
class IActionStateList {
public:
    virtual int32 Length() const = 0;
    virtual ActionID GetAction(int32 index) const = 0;
    virtual uint16 GetState(int32 index) const = 0;
    virtual void SetState(int32 index, uint16 state) = 0;

protected:
    ~IActionStateList() = default;
};

class ActionStateList final : public IActionStateList {
public:
    explicit ActionStateList(ActionID action) : fStates{{action, 0}} {}

    int32 Length() const override { return LengthOf(fStates); }
    ActionID GetAction(int32 index) const override { return fStates[index].key; }
    uint16 GetState(int32 index) const override { return fStates[index].value; }
    void SetState(int32 index, uint16 state) override { fStates[index].value = state; }

private:
    R8Vector<KeyValuePair<ActionID, uint16>> fStates;
};

/// Knows every action of the menus and shortcuts. The widget is the one that asks, or null.
class IActionManager : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("IActionManager");

    virtual LXString GetActionName(ActionID action) const = 0;
    virtual void UpdateActionStates(IActiveContext* context, IActionStateList* states, POINT mouse,
                                    ILXUnknown* widget) = 0;
    virtual void PerformAction(IActiveContext* context, ActionID action, POINT mouse, ILXUnknown* widget) = 0;
};
