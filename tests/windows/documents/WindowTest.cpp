/*
 * Checks how windows open and close, how the window list orders and holds them, and how the event
 * handler deals with a window and its content. Logging subclasses and listener callbacks write
 * into one shared log, so a single comparison proves the order across view, hooks, selection,
 * window and list. Ownership matters throughout: the tests drop or count references to show when
 * the list holds a window and when it lets go.
 */
#include "platform/toolkit/Nodes.h"
#include "platform/toolkit/Views.h"
#include "standin/host/ActiveContext.h"
#include "standin/host/Commands.h"
#include "standin/host/Session.h"
#include "standin/host/Subject.h"
#include "standin/host/selection/Selection.h"
#include "tests/support/HostTest.h"
#include "windows/documents/AbstractWindow.h"
#include "windows/documents/CWindowEH.h"
#include "windows/documents/WindowLists.h"

namespace {

using Log = std::vector<std::string>;

// Replaces the panel's notifications with log entries. The log is held by reference and has to
// outlive the view.
struct LoggingView : KSPanelView {
    LoggingView(ILXUnknown* boss, Log& log) : KSPanelView(boss), log(log) {}

    void WindowActivated() override { log.push_back("activated"); }
    void WindowDeactivated() override { log.push_back("deactivated"); }
    void WindowHidden() override { log.push_back("hidden"); }
    void WindowChanged() override { log.push_back("changed"); }
    void WindowClosed() override { log.push_back("closed"); }

    Log& log;
};

struct LoggingHooks : CLXUnknown<IWindowOpenCloseHooks> {
    LoggingHooks(ILXUnknown* boss, Log& log) : CLXUnknown(boss), log(log) {}

    void WindowIsOpening() override { log.push_back("opening"); }
    void WindowIsClosing() override { log.push_back("closing"); }

    Log& log;
};

// Records the call instead of deselecting. A null list of kept classes is logged as "deselected",
// any other as "kept some".
struct LoggingSelection : SelectionManager {
    LoggingSelection(ILXUnknown* boss, Log& log) : SelectionManager(boss), log(log) {}

    void DeselectAll(const R8Vector<ClassID>* kept) override
    {
        log.push_back(kept ? "kept some" : "deselected");
    }

    Log& log;
};

class Windows : public HostTest {
protected:
    static InterfacePtr<AbstractWindow> NewWindow() { return Hold(Put<AbstractWindow>(NewBoss(kWidgetBoss))); }

    const InterfacePtr<IWindowList> windows = QueryApplicationService<IWindowList>();
};

TEST_F(Windows, OpenAndCloseOnceInOrderThoughOnlyTheListHoldsThem)
{
    Log log;
    auto held = NewWindow();
    // This raw pointer is used after held has been cleared. It stays valid because the list holds
    // an open window.
    IWindow* window = held;
    Put<LoggingView>(window, IControlView::kIID, log);
    Put<LoggingHooks>(window, IWindowOpenCloseHooks::kIID, log);
    const auto selection = Make<LoggingSelection>(log);
    Put<ActiveContext>(window)->SetContextInterface(ISelectionManager::kIID, selection);
    Listener list{windows, IWindowList::kIID};
    Listener own{window, IWindow::kIID};
    list.onChange = [&](void*) { log.push_back("list"); };
    own.onChange = [&](void*) { log.push_back("own"); };

    // None of these three calls may open or close anything. Even with openIfNeeded, asking a new
    // window to be shown leaves the log empty.
    window->CloseWindow();
    window->SetVisible(IWindow::kShown, /*openIfNeeded=*/false);
    window->SetVisible(IWindow::kShown, /*openIfNeeded=*/true);
    EXPECT_THAT(log, IsEmpty());

    // However many of these requests ask for it, the window opens once: the log below has a single
    // "opening".
    window->SetVisible(IWindow::kHidden, /*openIfNeeded=*/true);
    window->SetVisible(IWindow::kShown, /*openIfNeeded=*/true);
    window->OpenWindow();
    // From here on the list alone keeps the window alive until it closes.
    held = nullptr;
    window->CloseWindow();

    // The order is mirrored. On opening, the list's listeners hear of it before the window's own;
    // on closing, the window's own come first and the list's last.
    EXPECT_THAT(log, ElementsAre("opening", "list", "changed", "own", "closing", "deselected", "deactivated",
                                 "hidden", "closed", "own", "list"));
    EXPECT_THAT(own.Take(), ElementsAre(ClassID{281}, ClassID{282}));
    EXPECT_THAT(list.Take(), ElementsAre(ClassID{91168}, ClassID{91167}));
    EXPECT_EQ(windows->WindowCount(), 0);
}

TEST_F(Windows, TheListKeepsTheLatestInFront)
{
    const auto a = NewWindow(), b = NewWindow(), c = NewWindow();
    for (const auto& window : {a, b, c})
        window->OpenWindow();
    // The newest window has index 0, so after opening a, b and c the order is c, b, a. Indexes -1
    // and 3 are out of range and yield null.
    EXPECT_EQ(windows->GetFrontWindow(), c.Get());
    EXPECT_EQ(windows->GetNthWindow(2), a.Get());
    EXPECT_FALSE(windows->GetNthWindow(-1) || windows->GetNthWindow(3));

    // Index 3 does not exist and is ignored, while index 1 closes b. Reporting b as closed once
    // more must not remove another window or release it twice.
    windows->CloseWindow(3);
    windows->CloseWindow(1);
    windows->WindowClosed(b);
    EXPECT_EQ(windows->WindowCount(), 2);
    EXPECT_EQ(ReferenceCount(b), 1);
    EXPECT_EQ(CountAttachments(b), 0);
}

TEST_F(Windows, AListThatEndsTriesToCloseEachAndReleasesWhatRemains)
{
    const auto stubborn = NewWindow();
    {
        const auto list = Make<CWindowList>();
        // The same window is added twice and was never opened, so closing it does not take it off
        // the list.
        list->AddWindow(stubborn);
        list->AddWindow(stubborn);
    }
    // There is one close command for each entry, and the list then gives up both of its
    // references, leaving just the test's own.
    EXPECT_THAT(The<CommandProcessor>().Processed(), ElementsAre(ClassID{282}, ClassID{282}));
    EXPECT_EQ(ReferenceCount(stubborn), 1);
}

TEST_F(Windows, TheHandlerSharesEventsBetweenTheWindowAndItsContent)
{
    struct Content : CEventHandler {
        using CEventHandler::CEventHandler;
        bool16 LButtonDn(IEvent*) override { return true; }
    };
    const auto handler = Make<CWindowEH>();
    KSEvent event{IEvent::kActivate};
    // With neither a window nor content on its boss, the handler reports events as not handled.
    EXPECT_FALSE(handler->Activate(&event) || handler->Update(&event) || handler->ButtonDblClk(&event));

    const IWindow* window = Put<AbstractWindow>(handler);
    Put<Content>(handler, kWindowContentEventHandlerIID);
    // The operands run from left to right, so IsActive is read after the event has been dealt
    // with.
    EXPECT_TRUE(handler->Activate(&event) && window->IsActive());
    EXPECT_TRUE(handler->Deactivate(&event) && !window->IsActive());
    EXPECT_TRUE(handler->ButtonDblClk(&event));
    // Content would accept a press, yet the handler's own LButtonDn returns false: single presses
    // are not passed on to it.
    EXPECT_FALSE(handler->LButtonDn(&event) || handler->KeyUp(&event));
}

} // namespace
