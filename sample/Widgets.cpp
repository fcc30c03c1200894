/*
 * Composes the basic widget bosses and puts widget trees on screen. The bosses build on each
 * other, the window on the panel and the label on the static text, so their definitions run in
 * that order. To show a tree, it is built first, then hung in a new window of fitting size, which
 * is opened, shown and painted before the caller gets the root back.
 */
#include "sample/Widgets.h"

#include "core/controls/CVDEditBoxEventHandler.h"
#include "core/controls/ControlEventHandlers.h"
#include "core/data/AssociatedWidgetAttributes.h"
#include "core/data/CPanelControlData.h"
#include "core/data/CVDControlData.h"
#include "core/editbox/EditBoxViews.h"
#include "core/editbox/EditboxScrapSuite.h"
#include "core/events/CEventHandler.h"
#include "core/events/KeyFocusHandler.h"
#include "core/views/ThinViews.h"
#include "platform/toolkit/EventHandlers.h"
#include "standin/host/Bosses.h"
#include "standin/host/Host.h"
#include "standin/toolkit/Controls.h"
#include "standin/toolkit/OSWindow.h"
#include "standin/toolkit/Window.h"

using namespace standin;

namespace sample {

namespace {

void DefinePanelAndWindow()
{
    DefineBoss(kPanelBoss)
        .Like(kWidgetBoss)
        .With<KSPanelView>()
        .With<CPanelControlData>()
        .With<CEventHandler>();

    DefineBoss(kWindowBoss)
        .Like(kPanelBoss)
        .With<CVDErasablePanelView>()
        .With<HostedWindow>()
        .With<Window>()
        .With<WindowSurface>()
        .With<KeyFocusHandler>();
}

void DefineTextsAndButtons()
{
    DefineBoss(kStaticTextBoss)
        .Like(kWidgetBoss)
        .With<CVDStaticTextView>()
        .With<KSTextControlData>()
        .With<StaticTextAttributes>();

    DefineBoss(kLabelBoss).Like(kStaticTextBoss).With<AssociatedWidgetAttributes>().With<IconEH>();

    DefineBoss(kPushButtonBoss)
        .Like(kWidgetBoss)
        .With<PushButtonView>()
        .With<KSTextControlData>()
        .With<BooleanData>()
        .With<KSStdButtonEH>();

    DefineBoss(kCheckBoxBoss)
        .Like(kWidgetBoss)
        .With<CheckBoxView>()
        .With<KSTextControlData>()
        .With<TriStateData>()
        .With<KSTriStateControlEH>();
}

void DefineEditBox()
{
    DefineBoss(kEditBoxBoss)
        .Like(kWidgetBoss)
        .With<CVDEditBoxView>()
        .With<EditboxScrapSuite>()
        .With<CVDEditBoxAttributes>()
        .With<CVDEditBoxTextControlData>()
        .With<CVDEditBoxEventHandler>();
}

} // namespace

void DefineWidgets()
{
    DefinePanelAndWindow();
    DefineTextsAndButtons();
    DefineEditBox();
}

Widget Label(const LXRect& frame, const LXString& text, WidgetID standsFor, ActionID action)
{
    // Captures by value, because the function is kept in the description and runs after Label has
    // returned. References to the parameters would dangle by then.
    const auto associate = [=](IControlView* label) {
        const InterfacePtr<IAssociatedWidgetAttributes> attributes{label};
        attributes->SetAssociatedWidgetID(standsFor);
        attributes->SetAssociatedActionID(action);
    };
    return {.boss = kLabelBoss, .frame = frame, .text = text, .setUp = associate};
}

IControlView* ShowInWindow(const Widget& tree, const LXString& title, POINT position)
{
    return ShowInWindow(Build(tree), title, position);
}

IControlView* ShowInWindow(IControlView* root, const LXString& title, POINT position)
{
    // The window reaches from zero to the root's right bottom corner, so an offset of the root
    // stays as a margin. A root of {10, 10, 110, 60} gives a window of 110 by 60.
    const InterfacePtr<IWindow> window{
        Build({.boss = kWindowBoss, .frame = {kZeroPoint, root->GetFrame().RightBottom()}})};
    // The local pointer lets go of the window when this function returns, so something else has to
    // hold it until the host stops.
    KeepUntilStop(window);
    // The root joins before the window opens, so that the first painting already includes it.
    Peek<IPanelControlData>(window)->AddWidget(root);

    window->SetTitle(title);
    window->SetPosition(position.x, position.y, /*bringToFront=*/false);
    window->OpenWindow();
    window->SetVisible(IWindow::kShown, /*bringToFront=*/true);
    window->SystemPaint();
    return root;
}

} // namespace sample
