#include "tests/support/HostTest.h"

#include "platform/host/KeyFocus.h"
#include "platform/host/selection/SelectionUtils.h"
#include "platform/host/text/TextEditing.h"
#include "sample/writing/Stories.h"
#include "standin/host/Commands.h"
#include "standin/host/text/TextUtils.h"
#include "writing/input/BaseWritingEventHandler.h"

namespace {

class StoryViewEvents : public HostTest {
protected:
    void ClickAt(int32 index, Modifiers modifiers = kNoModifiers)
    {
        user.Click(Place{window.view, window.PointAt(index)}, modifiers);
    }

    int32 InsertionsMade() const
    {
        return static_cast<int32>(std::ranges::count(The<CommandProcessor>().Processed(), kInsertTextCommand));
    }

    StoryWindow window{{"hello world"}};
};

TEST_F(StoryViewEvents, AClickTakesKeyFocusAndQueuedKeysAreTypedAtOnce)
{
    ClickAt(5);
    EXPECT_EQ(QueryApplicationService<IKeyFocusManager>()->GetKeyFocusHandler(),
              Peek<IEventHandler>(window.view));
    EXPECT_EQ(window.Selection()->GetRange(), (RangeData{5, 5}));

    user.AtOnce([&] {
        user.Type("ab");
        user.Key(kVirtualBackspaceKey);
        user.Type("c");
        user.Key(VirtualKeyOf('8'), kOptionModifier);
    });
    EXPECT_EQ(window.TextOf(), WideString{"helloac\u2022 world"});
    EXPECT_EQ(InsertionsMade(), 1);
    EXPECT_EQ(window.Selection()->GetRange(), (RangeData{8, 8}));
}

TEST_F(StoryViewEvents, KeysThatAddNothingStayQueuedForTheHost)
{
    ClickAt(5);
    user.AtOnce([&] {
        user.Type("x");
        user.Key(VirtualKeyOf('z'), kCommandModifier);
        user.Key(kVirtualLeftArrowKey);
        user.Key(kVirtualBackspaceKey);
    });
    EXPECT_EQ(window.TextOf(), WideString{"hellx world"})
        << "the arrow moved back over the x, and Backspace deleted o";
    EXPECT_EQ(InsertionsMade(), 1) << "a Command key is no text";
}

TEST_F(StoryViewEvents, OptionTypesTypographicCharacters)
{
    ClickAt(0);
    const struct {
        char typed;
        const char* inserted;
    } cases[] = {{'-', "\u2013"}, {'2', "\u2122"}, {'6', "\u00A7"},
                 {'7', "\u00B6"}, {'8', "\u2022"}, {'_', "\u2014"}};
    for (const auto& [typed, inserted] : cases) {
        const int32 length = window.StoryAt()->GetLength();
        user.Key(VirtualKeyOf(static_cast<char32_t>(typed)), kOptionModifier);
        EXPECT_EQ(window.StoryAt()->GetText({0, 1}), WideString{inserted}) << typed;
        EXPECT_EQ(window.StoryAt()->GetLength(), length + 1) << typed;
        user.Key(kVirtualLeftArrowKey);
    }

    user.Key(kVirtualSpaceKey, kOptionModifier);
    EXPECT_EQ(window.TextOf().CharCount(), 17) << "Option+Space types nothing";
}

TEST_F(StoryViewEvents, ACharacterOfTwoHalvesIsOne)
{
    ClickAt(0);
    user.Type("\U0001F600");
    EXPECT_EQ(window.StoryAt()->GetText({0, 1}), WideString{"\U0001F600"});
    EXPECT_EQ(window.StoryAt()->GetLength(), 13);
}
} // namespace
