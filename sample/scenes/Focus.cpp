/*
 * Plays the way of the keyboard focus round a small panel: it goes to the first target, takes
 * typed text there, and moves on by Tab until it is back where it began.
 */
#include "platform/toolkit/PanelControlData.h"
#include "sample/FocusPanel.h"
#include "sample/scenes/Scenes.h"
#include "standin/host/KeyFocusManager.h"

using namespace standin;

void sample::PlayFocus(Stage& stage)
{
    const IControlView* panel = ShowInWindow(FocusPanel(), "Key focus");
    const IControlView* name = FindDescendant(panel, kNameFieldID);
    const IControlView* embed = FindDescendant(panel, kEmbedCheckBoxID);

    const auto focus = QueryEnclosing<IKeyFocusHandler>(panel);
    focus->SetCurrentTargetEventHandler(focus->GetFirstTargetEventHandler(), /*askHolder=*/true);
    stage.user.Type("Harbour at dawn");
    Require(TextOf(name) == "Harbour at dawn", "typing replaces the first target's text");

    // The ring has three stops, the field first and the check box last, so one more target lies
    // between them.
    stage.user.Key(kVirtualTabKey);
    stage.user.Key(kVirtualTabKey);
    stage.user.Key(kVirtualSpaceKey);
    Require(Peek<ITriStateControlData>(embed)->IsSelected(), "two tabs lead to the check box");

    stage.user.Key(kVirtualTabKey);
    Require(HasKeyFocus(name), "a third tab leads back to the field");
}
