/*
 * Drives a User with weighted random input from one seeded generator. Play calls Act directly,
 * while a loop that runs dry calls Supply, which queues another Act or, once fDone has reached
 * fBudget, has EndLoop close the loop. DoAnything picks the kind of action from the state of the
 * button, and the method for that kind draws its details and notes itself in fLast. Keys held
 * across actions are kept in fHeldKeys until they are let go. The sequence of draws makes the run,
 * so a draw that is added or moved changes what a seed plays.
 */
#include "standin/driver/RandomUser.h"

#include "platform/toolkit/PanelControlData.h"
#include "standin/toolkit/Desktop.h"

namespace standin {

namespace {

enum class Action {
    kClick,
    kMultiClick,
    kRightClick,
    kDrag,
    kSlowDrag,
    kDragHoldingKey,
    kPress,
    kRelease,
    kHoldOrLetGoOfKey,
    kMove,
    kWheel,
    kKey,
    kType,
    kWait,
};

/// How often a kind of action comes, against the others.
struct Chance {
    Action action;
    int32 weight;
};

// The weights add up to 98; they need no round sum, since the draw is made from TotalWeight. This
// table serves while the button is up, so DoAnything draws again when it gets kRelease.
constexpr Chance kChances[] = {
    {Action::kClick, 19}, {Action::kMultiClick, 5}, {Action::kRightClick, 3},
    {Action::kDrag, 11},  {Action::kSlowDrag, 5},   {Action::kDragHoldingKey, 3},
    {Action::kPress, 3},  {Action::kRelease, 1},    {Action::kHoldOrLetGoOfKey, 3},
    {Action::kMove, 8},   {Action::kWheel, 4},      {Action::kKey, 20},
    {Action::kType, 6},   {Action::kWait, 7},
};

/// What a user does while the button is down, which a loop of the press may be waiting for.
constexpr Chance kChancesWhilePressed[] = {
    {Action::kMove, 40},    {Action::kWait, 15}, {Action::kKey, 15}, {Action::kHoldOrLetGoOfKey, 5},
    {Action::kRelease, 25},
};

int32 TotalWeight(std::span<const Chance> chances)
{
    int32 total = 0;
    for (const Chance& chance : chances)
        total += chance.weight;
    return total;
}

/// The draw is less than the total weight.
Action Pick(std::span<const Chance> chances, int32 draw)
{
    for (const Chance& chance : chances) {
        // Takes each weight off the draw until it falls below zero. With kChances, draws 0 to 18
        // are a click; a draw of 20 leaves 1 after the click and -4 after the next entry, so it is
        // a multiple click.
        if ((draw -= chance.weight) < 0)
            return chance.action;
    }
    return chances.back().action;
}

/// The keys that end or move through dialogs and fields come often; any other key now and then.
constexpr VirtualKey kCommonKeys[] = {
    kVirtualEscapeKey,  kVirtualReturnKey,    kVirtualEnterKey,      kVirtualTabKey,     kVirtualBackspaceKey,
    kVirtualDeleteKey,  kVirtualLeftArrowKey, kVirtualRightArrowKey, kVirtualUpArrowKey, kVirtualDownArrowKey,
    kVirtualPageUpKey,  kVirtualPageDownKey,  kVirtualHomeKey,       kVirtualEndKey,     kVirtualSpaceKey,
    kNumericPad0,       kNumericPad5,         VirtualKeyOf(U'a'),    VirtualKeyOf(U'z'), VirtualKeyOf(U'1'),
    VirtualKeyOf(U'.'), VirtualKeyOf(U'-'),
};

/// The keys that a user holds down through a drag.
constexpr VirtualKey kHeldKeys[] = {kVirtualSpaceKey, kVirtualShiftKey, kVirtualCmdKey, kVirtualOptionAltKey,
                                    kVirtualMacControlKey};

/// Pieces of what a user types: entries that fields evaluate, and text that is hard to handle.
const char16_t* const kTexts[] = {
    u"12",           u"0",          u"-3",   u"2.5 in", u"12+3*2", u"100/3", u"5+10%",           u"1e9",
    u"999999999999", u"0/0",        u"-",    u".",      u"%",      u"mm",    u"Harbour at dawn", u"Ré",
    u"日本語",       u"\U0001F642", u"a\tb", u" ",      u"((",     u"*/",
};

/// How long the user waits: often not at all, sometimes long enough for a hold, a tip or a timer.
constexpr uint32 kWaits[] = {0, 0, 16, 100, 250, 600, 1200, 3000};

// Tries are counted since the last Act and not for each loop, so loops that are nested or follow
// one another share these limits.
constexpr int32 kEscapesToEndALoop = 20;
constexpr int32 kReturnsToEndALoop = 20;

std::string Describe(const POINT& point)
{
    return "(" + std::to_string(point.x) + ", " + std::to_string(point.y) + ")";
}

std::string Describe(Modifiers modifiers)
{
    return modifiers ? " with modifiers " + std::to_string(modifiers) : "";
}

void AddVisibleWidgets(IControlView* widget, std::vector<IControlView*>& widgets)
{
    // The widget goes in before its children, so the list is never empty, and AnyPlace can draw
    // from it unchecked. A child that is hidden or not instantiated is left out with everything
    // below it.
    widgets.push_back(widget);
    const InterfacePtr<IPanelControlData> panel{widget};
    if (!panel)
        return;
    for (int32 index = 0; index < panel->Length(); ++index) {
        if (!panel->IsWidgetInstantiated(index) || !panel->GetWidgetVisibleState(index))
            continue;
        if (IControlView* child = panel->GetWidget(index))
            AddVisibleWidgets(child, widgets);
    }
}

} // namespace

RandomUser::RandomUser(User& user, uint32 seed) : fUser(user), fRandom(seed)
{
    The<EventLoop>().WhenDry([this] { Supply(); });
}

RandomUser::~RandomUser()
{
    // The callback holds this object, so a loop that ran dry later would otherwise call into a
    // destroyed one.
    The<EventLoop>().WhenDry(nullptr);
}

void RandomUser::Play(int64 actions)
{
    fBudget += actions;
    // Actions done in loops that an action opens count too. If the third of 10 opens a dialog, the
    // other 7 may be done inside it, and Act is then called here just three times.
    while (fDone < fBudget)
        Act();
    LetGo();
}

void RandomUser::PlayIn(const std::function<void()>& loop, int64 actions)
{
    fBudget += actions;
    while (fDone < fBudget) {
        const int64 before = fDone;
        loop();
        // What the user did after the action that ended the loop goes to the windows behind it.
        EventLoop& events = The<EventLoop>();
        events.RunUntil([&] { return !events.Peek(); });
        // A loop that returns without taking an action would be called again forever, as fDone
        // would not grow. The test follows the draining of the queue, so an action left over from
        // the loop still counts.
        Require(fDone > before, "the loop waits for the user");
    }
    LetGo();
}

void RandomUser::Supply()
{
    // Queues a single action, because fDone grows when Act runs and not when it is queued. The
    // next choice is made when the loop runs dry again.
    if (fDone < fBudget)
        fUser.Queue([this] { Act(); });
    else
        EndLoop();
}

void RandomUser::EndLoop()
{
    // Letting go is not counted as a try, and Escape then arrives with nothing held down.
    if (fUser.IsButtonDown() || !fHeldKeys.empty())
        return fUser.Queue([this] { LetGo(); });

    ++fEndingTries;
    // Tries 1 to 20 press Escape, 21 to 40 press Return, and the 41st fails.
    if (fEndingTries <= kEscapesToEndALoop) {
        fLast = "Escape, to end a loop";
        fUser.Queue([this] { fUser.Key(kVirtualEscapeKey); });
    } else if (fEndingTries <= kEscapesToEndALoop + kReturnsToEndALoop) {
        fLast = "Return, to end a loop";
        fUser.Queue([this] { fUser.Key(kVirtualReturnKey); });
    } else {
        Fail("a loop that waits for input goes on after the user pressed Escape and Return");
    }
}

void RandomUser::Act()
{
    // Counted before the action is done, since the action may open a loop whose Supply compares
    // fDone with the budget. Counting afterwards would let such a loop play too many.
    ++fDone;
    fEndingTries = 0;
    DoAnything();
}

void RandomUser::DoAnything()
{
    const std::span<const Chance> chances = fUser.IsButtonDown() ? std::span<const Chance>{kChancesWhilePressed}
                                                                 : std::span<const Chance>{kChances};
    switch (Pick(chances, Between(0, TotalWeight(chances) - 1))) {
    case Action::kClick: return Click();
    case Action::kMultiClick: return MultiClick();
    case Action::kRightClick: return RightClick();
    case Action::kDrag: return Drag();
    case Action::kSlowDrag: return SlowDrag();
    case Action::kDragHoldingKey: return DragHoldingKey();
    case Action::kPress: return Press();
    // With the button up there is nothing to release, so another kind is drawn. That goes through
    // DoAnything and not Act, so it still counts as one action.
    case Action::kRelease: return fUser.IsButtonDown() ? Release() : DoAnything();
    case Action::kHoldOrLetGoOfKey: return HoldOrLetGoOfKey();
    case Action::kMove: return Move();
    case Action::kWheel: return Wheel();
    case Action::kKey: return Key();
    case Action::kType: return Type();
    case Action::kWait: return Wait();
    }
}

void RandomUser::Click()
{
    const Place place = AnyPlace();
    const Modifiers modifiers = AnyModifiers();
    // Noted before the input is sent, so that a failure during the call finds this action in
    // fLast, or a later one from a loop that it opened.
    fLast = "click at " + Describe(place.globalPoint) + Describe(modifiers);
    fUser.Click(place, modifiers);
}

void RandomUser::MultiClick()
{
    const Place place = AnyPlace();
    const int32 count = Between(2, 4);
    fLast = std::to_string(count) + " clicks at " + Describe(place.globalPoint);
    fUser.MultiClick(place, count);
}

void RandomUser::RightClick()
{
    const Place place = AnyPlace();
    fLast = "right click at " + Describe(place.globalPoint);
    fUser.RightClick(place);
}

void RandomUser::Drag()
{
    const Place from = AnyPlace();
    // Two drags in three end close to where they start; the others may end in another window.
    const Place to = OneIn(3) ? AnyPlace() : PlaceNear(from);
    const Modifiers modifiers = AnyModifiers();
    fLast = "drag from " + Describe(from.globalPoint) + " to " + Describe(to.globalPoint) + Describe(modifiers);
    fUser.Drag(from, to, modifiers, Between(1, 8));
}

/// Waits and presses keys on the way, as a user who thinks while dragging does.
void RandomUser::SlowDrag()
{
    const Place from = AnyPlace();
    const Modifiers modifiers = AnyModifiers();
    fLast = "slow drag from " + Describe(from.globalPoint) + Describe(modifiers);
    fUser.AtOnce([&] {
        fUser.Press(from, modifiers);
        for (int32 steps = Between(2, 6); steps > 0; --steps) {
            if (OneIn(2))
                fUser.Wait(AnyOf(kWaits));
            if (OneIn(4))
                fUser.Key(AnyKey(), modifiers);
            // Near the start and not near the last place, so the pointer wavers around the start
            // instead of wandering off.
            fUser.MoveTo(PlaceNear(from), modifiers);
        }
        fUser.Release(modifiers);
    });
}

void RandomUser::DragHoldingKey()
{
    const VirtualKey key = AnyOf(kHeldKeys);
    const Place from = AnyPlace();
    const Place to = AnyPlace();
    fLast = "drag holding key " + std::to_string(key) + " from " + Describe(from.globalPoint) + " to " +
            Describe(to.globalPoint);
    fUser.AtOnce([&] {
        // Goes up again within the same action, so it is not entered in fHeldKeys.
        fUser.KeyDown(key);
        fUser.Drag(from, to, kNoModifiers, Between(1, 6));
        fUser.KeyUp(key);
    });
}

/// The button stays down for the actions that follow, until one lets it go.
void RandomUser::Press()
{
    const Place place = AnyPlace();
    const Modifiers modifiers = AnyModifiers();
    fLast = "press at " + Describe(place.globalPoint) + Describe(modifiers);
    fUser.Press(place, modifiers);
}

void RandomUser::Release()
{
    fLast = "release";
    fUser.Release();
}

/// A key that goes down stays down for the actions that follow, until this lets it go.
void RandomUser::HoldOrLetGoOfKey()
{
    if (!fHeldKeys.empty() && OneIn(2)) {
        fLast = "key " + std::to_string(fHeldKeys.back()) + " up";
        fUser.KeyUp(fHeldKeys.back());
        fHeldKeys.pop_back();
        return;
    }
    const VirtualKey key = AnyOf(kHeldKeys);
    // A key is listed once, so that one key up answers one key down. When the key is already held,
    // some other action is done instead.
    if (std::ranges::count(fHeldKeys, key))
        return DoAnything();
    fLast = "key " + std::to_string(key) + " down";
    // Listed before it goes down, so that a loop opened by the key already finds it held and
    // EndLoop can let it go.
    fHeldKeys.push_back(key);
    fUser.KeyDown(key);
}

void RandomUser::Move()
{
    const Place place = AnyPlace();
    fLast = "move to " + Describe(place.globalPoint);
    fUser.MoveTo(place, AnyModifiers());
}

void RandomUser::Wheel()
{
    const Place place = AnyPlace();
    const LXPoint notches{LXReal(Between(-3, 3)), LXReal(Between(-3, 3))};
    fLast = "wheel at " + Describe(place.globalPoint);
    fUser.Wheel(place, notches, AnyModifiers());
}

void RandomUser::Key()
{
    const VirtualKey key = AnyKey();
    const Modifiers modifiers = AnyModifiers();
    fLast = "key " + std::to_string(key) + Describe(modifiers);
    fUser.Key(key, modifiers);
}

void RandomUser::Type()
{
    const WideString text = AnyText();
    fLast = "typing \"" + text.ToUTF8() + "\"";
    fUser.Type(text);
}

void RandomUser::Wait()
{
    const uint32 milliseconds = AnyOf(kWaits);
    fLast = "wait " + std::to_string(milliseconds) + " ms";
    fUser.Wait(milliseconds);
}

void RandomUser::LetGo()
{
    fLast = "letting go of the button and the keys";
    if (fUser.IsButtonDown())
        fUser.Release();
    // The keys go up in the reverse order of going down. The list ends empty, which lets EndLoop
    // go on to Escape.
    for (; !fHeldKeys.empty(); fHeldKeys.pop_back())
        fUser.KeyUp(fHeldKeys.back());
}

bool RandomUser::OneIn(int32 chances)
{
    return Between(1, chances) == 1;
}

int32 RandomUser::Between(int32 low, int32 high)
{
    // Both ends can be drawn, and low must not be above high. The standard fixes the numbers of
    // the generator but not how the distribution uses them, so a seed may play differently with
    // another standard library.
    return std::uniform_int_distribution<int32>{low, high}(fRandom);
}

Modifiers RandomUser::AnyModifiers()
{
    constexpr Modifiers kEach[] = {kCommandModifier, kShiftModifier, kOptionModifier, kControlModifier};
    Modifiers modifiers = kNoModifiers;
    if (OneIn(2))
        return modifiers;
    // Each modifier comes with a chance of one in three, so several can come together. None comes
    // in about 60 of 100 calls: the 50 that returned above and 16/81 of the rest.
    for (const Modifiers modifier : kEach) {
        if (OneIn(3))
            modifiers |= modifier;
    }
    return modifiers;
}

VirtualKey RandomUser::AnyKey()
{
    if (!OneIn(4))
        return AnyOf(kCommonKeys);
    // One key in eight comes from the range of virtual keys and one in eight from the printable
    // ASCII characters.
    return OneIn(2) ? static_cast<VirtualKey>(Between(kVirtualEnterKey, kNumericPad9))
                    : VirtualKeyOf(static_cast<char32_t>(Between(U' ', U'~')));
}

WideString RandomUser::AnyText()
{
    WideString text;
    const int32 pieces = OneIn(20) ? Between(20, 80) : Between(1, 3);
    // Pieces are joined without a space, so "12" and "2.5 in" become "122.5 in". One text in
    // twenty is far longer than the others.
    for (int32 piece = 0; piece < pieces; ++piece)
        text.Append(WideString{std::u16string_view{AnyOf(kTexts)}});
    return text;
}

/// Mostly on a widget of a window, the front one more often; sometimes anywhere in a window, or on the screen.
Place RandomUser::AnyPlace()
{
    const auto windows = The<Desktop>().VisibleWindows();
    // The empty list has to be ruled out first, since front() and the draw below need a window.
    if (windows.empty() || OneIn(25))
        return PointIn(The<Desktop>().screen);

    // The front window can also come up in the second draw: with three windows it gets 1/2 + 1/6,
    // or two in three.
    const IWindow* window =
        OneIn(2) ? windows.front().Get() : windows[Between(0, static_cast<int32>(windows.size()) - 1)].Get();
    const InterfacePtr<IControlView> root{window};
    if (!root || OneIn(4))
        return PointIn(window->GetFrameBBox());

    std::vector<IControlView*> widgets;
    AddVisibleWidgets(root.Get(), widgets);
    const IControlView* widget = widgets[Between(0, static_cast<int32>(widgets.size()) - 1)];
    return PointAtOrIn(ToSys(widget->ViewToGlobal(widget->GetLocalFrame())));
}

Place RandomUser::PlaceNear(const Place& place)
{
    constexpr int32 kNear = 40;
    const POINT& point = place.globalPoint;
    // The far edges are left out by PointIn, so each coordinate moves by -40 to 39. The point may
    // fall outside the window or the screen.
    return PointIn({point.x - kNear, point.y - kNear, point.x + kNear, point.y + kNear});
}

/// Now and then on an edge, or just outside it, where a widget's own sums are most often wrong.
POINT RandomUser::PointAtOrIn(const RECT& area)
{
    if (!OneIn(8))
        return PointIn(area);
    POINT point = PointIn(area);
    // With -1 the point lies one pixel outside the edge, with 0 on the last pixel inside. For an
    // area from 10 to 20, the left edge gives 9 or 10 and the right edge 20 or 19.
    const int32 outside = Between(-1, 0);
    switch (Between(0, 3)) {
    case 0: point.x = area.left + outside; break;
    case 1: point.x = area.right - 1 - outside; break;
    case 2: point.y = area.top + outside; break;
    default: point.y = area.bottom - 1 - outside; break;
    }
    return point;
}

POINT RandomUser::PointIn(const RECT& area)
{
    // The right and bottom edges are outside the area. An empty one from 10 to 10 would ask for 10
    // to 9, so the maximum makes it 10 to 10. The braces also fix that x is drawn before y.
    return {Between(area.left, std::max(area.left, area.right - 1)),
            Between(area.top, std::max(area.top, area.bottom - 1))};
}

} // namespace standin
