/*
 * Tests menus in three parts: the message hook that turns menu selections into actions and expands
 * shortened menus, the nodes that read a menu path, and the menu that draws widgets as its items.
 * For the hook, a native frame passes its messages to a helper, which remembers the highlighted
 * action between messages and performs it on WM_COMMAND. The owner-drawn menu maps actions to
 * widget indexes, and those tests tell widgets apart by width.
 */
#include "core/data/CPanelControlData.h"
#include "platform/host/LanguageTextUtils.h"
#include "standin/graphics/Port.h"
#include "standin/graphics/Theme.h"
#include "standin/host/Actions.h"
#include "standin/host/OpenMenu.h"
#include "standin/host/Resources.h"
#include "standin/host/Session.h"
#include "standin/win32/WindowTable.h"
#include "tests/support/HostTest.h"
#include "windows/menus/CActionComponent.h"
#include "windows/menus/MenuNodeID.h"
#include "windows/menus/OwnerDrawMenu.h"
#include "windows/menus/WMenuEventHelper.h"

namespace {

// The numbers matter: widget widths are derived from them, and the stored form is compared with
// them as literals.
constexpr ActionID kCut{501};
constexpr ActionID kCopy{502};
constexpr ActionID kPaste{503};

class EditActions : public CActionComponent {
public:
    using CActionComponent::CActionComponent;

    void DoAction(IActiveContext*, ActionID action, POINT, ILXUnknown*) override { done.push_back(action); }

    std::vector<ActionID> done;
};

LRESULT FrameProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A new helper serves each message, so the highlighted action has to be kept outside the
    // object, in a static member.
    WMenuEventHelper helper;
    return helper.HandleWM_MENUSELECT(window, message, wParam, lParam) +
           helper.HandleWM_COMMAND(window, message, wParam, lParam);
}

class MenuHook : public HostTest {
protected:
    static constexpr int32 kShowAllRow = 1;

    MenuHook()
    {
        // The action is captured by value because the loop variable is gone by the time the item
        // is chosen.
        for (const ActionID action : {kCut, kCopy, kPaste})
            DefineAction(action, {.perform = [=, this] { actions->DoAction(nullptr, action, {}, nullptr); }});
    }

    InterfacePtr<OpenMenu> Open(POINT corner = {100, 100}, HWND handle = nullptr)
    {
        // The first list is the shortened menu and the second the full one. Row 1 is "show all" in
        // the first and kCopy in the second, and kPaste can be reached just after expanding.
        return Make<OpenMenu>(frame, OpenMenu::Items{{kCopy, kShowAllMenuItemsActionID}, {kCut, kCopy, kPaste}},
                              corner, handle);
    }

    static LXRect BoxOf(const OpenMenu* menu)
    {
        RECT box{};
        GetWindowRect(menu->GetWindow(), &box);
        return LXRect{box};
    }

    HWND frame = NewNativeWindow("Frame", {0, 0, 800, 600}, FrameProcedure);
    InterfacePtr<EditActions> actions = Make<EditActions>();
};

TEST_F(MenuHook, ShowAllExpandsTheOpenMenuAndALaterOneWithTheSameHandle)
{
    const auto first = Open();
    const HWND handle = first->GetWindow();
    first->Highlight(kShowAllRow);
    // Choosing this row keeps the menu open and swaps in the full list: three rows, 60 high in
    // all.
    first->Choose(kShowAllRow);
    EXPECT_EQ(BoxOf(first), LXRect(100, 100, 300, 160));
    first->Choose(2);
    EXPECT_FALSE(IsWindow(handle));

    // Reusing the handle shows that nothing remembered about the first menu gets in the way of the
    // second.
    const auto second = Open({1800, 1150}, handle);
    second->Highlight(kShowAllRow);
    SendMessageW(handle, WM_KEYDOWN, kVirtualReturnKey, 0);
    // At 1800, 1150 a box of 200 by 60 would reach 2000, 1210. It is moved back by 80 and 10 to
    // end at 1920, 1200.
    EXPECT_EQ(BoxOf(second), LXRect(1720, 1140, 1920, 1200)) << "it stays on the screen";
    EXPECT_THAT(actions->done, ElementsAre(kPaste));
}

TEST_F(MenuHook, RestoresOnlyAProcedureThatItHas)
{
    // The frame was never hooked, so there is no earlier procedure to put back. The choice below
    // works just if the frame's own procedure is still in place.
    WMenuEventHelper::VDShowAllMenuItemsWndProc(frame, WM_DESTROY, 0, 0);
    Open()->Choose(0);
    EXPECT_THAT(actions->done, ElementsAre(kCopy)) << "the frame still has its own procedure";
}

TEST_F(MenuHook, AnOrdinaryItemPerformsItsActionOnce)
{
    const auto menu = Open();
    menu->Highlight(0);
    // A high word of 1 marks an accelerator, which must not trigger the highlighted item.
    SendMessageW(frame, WM_COMMAND, /*from an accelerator*/ 1 << 16, 0);
    EXPECT_THAT(actions->done, IsEmpty());

    menu->Choose(0);
    // The choice has used up the remembered action, so a further menu command performs nothing.
    SendMessageW(frame, WM_COMMAND, 0, 0);
    EXPECT_THAT(actions->done, ElementsAre(kCopy));
}

TEST_F(MenuHook, ADisabledItemOrASubmenuHasNoAction)
{
    const auto menu = Open();
    for (const UINT flags : {MF_DISABLED, MF_POPUP}) {
        // A normal highlight first stores a valid action, so the second one has something to
        // clear.
        menu->Highlight(0);
        menu->Highlight(0, flags);
        EXPECT_EQ(WMenuEventHelper::fLastSelectedMenuAction, kInvalidActionID);
    }
}

using MenuNode = HostTest;

class LanguageMarker : public CLXUnknown<ILanguageTextUtils> {
public:
    using CLXUnknown::CLXUnknown;

    // Appends the language number, which makes it visible that a name was adjusted and with which
    // language.
    void AdjustForLanguage(LXString& text, uint16 language) const override { text.AppendNumber(language); }
};

TEST_F(MenuNode, ReadsItsPath)
{
    The<Resources>().AddTranslation("Open", "Ou&vrir");
    The<Resources>().locale = {0, 39};
    Put<LanguageMarker>(Utilities());
    // A dot before the last part keeps it from being translated and is dropped: ".Open" gives
    // "Open", while "Open" becomes "Ou&vrir". Accelerators are the characters after an ampersand,
    // so "Save &As &Copy&" gives "AC" and the last ampersand adds nothing. The .UICust_Popups
    // prefix is removed from the real path just where the path starts with it. An empty last part,
    // or that prefix, makes a node suppressible.
    const struct {
        const char *path, *realPath, *name, *accelerator;
        bool canSuppress;
    } cases[] = {
        {"Open", "Open", "Ou&vrir1", "v", false},
        {"File:.Open", "File:.Open", "Open1", "", false},
        {"Main:File:", "Main:File:", "1", "", true},
        {"Main:Save &As &Copy&", "Main:Save &As &Copy&", "Save &As &Copy&1", "AC", false},
        {".UICust_Popups:Edit:A&&B", "Edit:A&&B", "A&&B1", "B", true},
        {"x.UICust_Popups:Cut", "x.UICust_Popups:Cut", "Cut1", "", false},
    };
    for (const auto& [path, realPath, name, accelerator, canSuppress] : cases) {
        const NodeID id = MenuNodeID::Create(path);
        const MenuNodeID* node = id.As<MenuNodeID>();
        EXPECT_EQ(node->GetRealMenuPath(), realPath);
        EXPECT_EQ(node->GetMenuName(), name);
        EXPECT_EQ(node->GetOriginalAccelerator(), accelerator);
        EXPECT_EQ(node->CanSuppress(), canSuppress) << path;
    }
}

TEST_F(MenuNode, IsItsActionAndPath)
{
    // The action is compared first and the path decides between equal actions, so "b" with 5 comes
    // before "a" with 7.
    EXPECT_LT(MenuNodeID::Create("b", ActionID{5}), MenuNodeID::Create("a", ActionID{7}));
    EXPECT_LT(MenuNodeID::Create("a", kCut), MenuNodeID::Create("b", kCut));
    // 385 and 417 lie directly outside 386 and 416 and test the edges of the range that cannot be
    // hidden.
    for (const uint32 action : {267, 386, 416, 91230, 0, 385, 417}) {
        EXPECT_EQ(MenuNodeID::Create("a", ActionID{action}).As<MenuNodeID>()->CanHide(),
                  action == 0 || action == 385 || action == 417);
    }

    NodeID original = MenuNodeID::Create("Edit:Cut", kCut);
    auto* node = static_cast<MenuNodeID*>(original.operator->());
    node->SetAccelerator("X");
    node->SetAcceleratorLock(true);
    // The copy takes over the lock but not the accelerator text, so "X" stays behind.
    const NodeID copy = original;
    EXPECT_TRUE(copy.As<MenuNodeID>()->GetAcceleratorLock());
    EXPECT_EQ(copy.As<MenuNodeID>()->GetAccelerator(), "");

    MemoryStream out;
    original->Write(&out);
    MemoryStream in{out.GetBytes()};
    NodeID restored = MenuNodeID::Create();
    restored->Read(&in);
    EXPECT_EQ(restored, original);
}

class OwnerDrawnMenu : public HostTest {
protected:
    OwnerDrawnMenu()
    {
        Put<CPanelControlData>(menu);
        // Widgets are added in the order paste, cut, copy, which gives them the indexes 0, 1 and
        // 2. The extra half shows that widths are cut down, not rounded up: 501.5 is measured as
        // 501.
        for (const ActionID action : {kPaste, kCut, kCopy})
            menu->AddMenuWidget(
                action, Build({.boss = kPushButtonBoss, .frame = LXRect(0, 0, action.Get() + 0.5, 20)}));
    }

    /// Each widget is as wide as its action's number.
    uint16 WidthOf(ActionID action) const
    {
        // Starts at 0, which is what an action without a widget yields. The height is not asked
        // for, so null is passed.
        uint16 width = 0;
        menu->MeasureItem(action, &width, nullptr);
        return width;
    }

    InterfacePtr<OwnerDrawMenu> menu = Make<OwnerDrawMenu>();
};

TEST_F(OwnerDrawnMenu, DrawsAWidgetInTheItemsBox)
{
    const auto port = NewPort(100, 100);
    menu->DrawMenuItem(port, kCut, {0, 0, 100, 30}, /*hilite=*/true, /*enable=*/true);
    menu->DrawMenuItem(port, kCut, {0, 30, 100, 60}, /*hilite=*/false, /*enable=*/true);
    menu->DrawMenuItem(port, kCut, {0, 60, 100, 90}, /*hilite=*/false, /*enable=*/false);

    // The widget is 20 high but the pixel is 25 down in a box of 30, so the colour appears there
    // just if the widget was fitted to the box.
    EXPECT_EQ(PixelsOf(port).At(50, 25), ToRGB(ColorOf(kHiliteFillColor)));
    EXPECT_EQ(PixelsOf(port).At(50, 55), ToRGB(ColorOf(kButtonFillColor)));
    EXPECT_EQ(PixelsOf(port).At(50, 85), ToRGB(ColorOf(kPanelFillColor)));
    // Drawing in a box 100 wide must not change the widget's own measured width.
    EXPECT_EQ(WidthOf(kCut), kCut.Get());
}

TEST_F(OwnerDrawnMenu, ActionsKeepTheirWidgetsWhenOthersGo)
{
    // The invalid action gets the width of the widget that was added first.
    EXPECT_EQ(WidthOf(kInvalidActionID), kPaste.Get());
    // Adding a second widget for kCopy has no effect, as its width is still the old one below.
    menu->AddMenuWidget(kCopy, Build({.boss = kPushButtonBoss}));
    // Removing index 1 moves copy from 2 to 1, so the stored index has to follow or kCopy would
    // lose its widget.
    menu->RemoveMenuWidget(kCut, /*deletePersistent=*/false);
    EXPECT_EQ(WidthOf(kCut), 0);
    EXPECT_EQ(WidthOf(kCopy), kCopy.Get());
    EXPECT_EQ(WidthOf(kPaste), kPaste.Get());

    menu->RemoveAllMenuWidgets(/*deletePersistent=*/false);
    EXPECT_THAT(ChildrenOf(menu), IsEmpty());
    EXPECT_EQ(Write(menu, IOwnerDrawMenu::kIID), BytesOf(0));
}

TEST_F(OwnerDrawnMenu, StoresItsIndexesAndDistrustsThoseItReads)
{
    // The form is a count followed by pairs of action and index, in order of action: 501 is at 1,
    // 502 at 2 and 503 at 0.
    EXPECT_EQ(Write(menu, IOwnerDrawMenu::kIID), BytesOf(3, 501, 1, 502, 2, 503, 0));

    // The count promises far more pairs than follow, so reading fails, yet the three pairs present
    // take effect. The later entry for 501 wins, which gives kCut index 2 and so the width of
    // copy. Index -4 for 502 matches no widget, so removing kCopy leaves all three children in
    // place.
    EXPECT_FALSE(Read(menu, IOwnerDrawMenu::kIID, BytesOf(0x7FFFFFFF, 501, 1, 501, 2, 502, -4)));
    menu->RemoveMenuWidget(kCopy, /*deletePersistent=*/false);
    EXPECT_EQ(WidthOf(kCut), kCopy.Get());
    EXPECT_EQ(WidthOf(kPaste), 0);
    EXPECT_EQ(ChildrenOf(menu).size(), 3u);
}

} // namespace
