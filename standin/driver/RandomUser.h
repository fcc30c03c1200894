#pragma once

#include "standin/driver/User.h"

#include <random>

namespace standin {

/// Plays a user who does anything at all in the open windows: clicks, double clicks, drags quick and slow,
/// presses and key strokes with modifiers, keys held down, typing and waiting, at random places and drawn from
/// a seed, so that a run can be repeated.
///
/// While it lives it is also who answers a loop that waits for input, such as that of a modal dialog or a
/// drag: it goes on doing random things there. Once its actions are spent it ends such a loop instead, by
/// pressing Escape, then Return, and fails when the loop still goes on.
class RandomUser {
public:
    RandomUser(User& user, uint32 seed);
    RandomUser(const RandomUser&) = delete;
    RandomUser& operator=(const RandomUser&) = delete;
    ~RandomUser();

    /// Does this many more things, one after another, and returns when all are handled.
    void Play(int64 actions);
    /// Does this many things inside a loop, such as that of a modal dialog, that runs while the call lasts.
    /// When the user ends it before they are done, it is called again.
    void PlayIn(const std::function<void()>& loop, int64 actions);

    /// What it has done so far.
    int64 ActionCount() const { return fDone; }
    /// The last thing that it did, to say where a run went wrong.
    const std::string& LastAction() const { return fLast; }

private:
    /// Sends the input of one random action through the user.
    void Act();
    void DoAnything();
    void Click();
    void MultiClick();
    void RightClick();
    void Drag();
    void SlowDrag();
    void DragHoldingKey();
    void Press();
    void Release();
    void HoldOrLetGoOfKey();
    void Move();
    void Wheel();
    void Key();
    void Type();
    void Wait();
    /// Lets go of the button and the keys that the user holds down.
    void LetGo();
    /// Leaves input in the queue for the loop that has run dry.
    void Supply();
    void EndLoop();

    bool OneIn(int32 chances);
    int32 Between(int32 low, int32 high);
    template <class Item, size_t kCount>
    const Item& AnyOf(const Item (&items)[kCount])
    {
        return items[Between(0, static_cast<int32>(kCount) - 1)];
    }
    Modifiers AnyModifiers();
    VirtualKey AnyKey();
    WideString AnyText();
    Place AnyPlace();
    Place PlaceNear(const Place& place);
    POINT PointAtOrIn(const RECT& area);
    POINT PointIn(const RECT& area);

    User& fUser;
    std::mt19937 fRandom;
    int64 fDone = 0;
    int64 fBudget = 0;
    int32 fEndingTries = 0;
    std::vector<VirtualKey> fHeldKeys;
    std::string fLast;
};

} // namespace standin
