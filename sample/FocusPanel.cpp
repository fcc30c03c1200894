/*
 * Describes a small form as a tree of widgets, whose order of children is the tab order and not
 * the order on screen.
 */
#include "sample/FocusPanel.h"

namespace sample {

Widget FocusPanel()
{
    // The check box's frame counts from this panel's corner, so it starts at 70, 50 in the form.
    const Widget options{
        .boss = kPanelBoss,
        .id = kOptionsPanelID,
        .frame = {70, 48, 320, 72},
        .children = {{kCheckBoxBoss, kEmbedCheckBoxID, {0, 2, 200, 22}, "Embed the picture"}},
    };
    return {
        .boss = kPanelBoss,
        .frame = {0, 0, 340, 88},
        .children =
            {Label({16, 16, 64, 40}, "Name:", kNameFieldID),
             {kPushButtonBoss, kBrowseButtonID, {240, 16, 324, 40}, "Browse..."},
             {.boss = kPushButtonBoss, .id = kHiddenButtonID, .frame = {240, 48, 324, 72}, .visible = false},
             options,
             {kEditBoxBoss, kNameFieldID, {70, 16, 230, 40}, "Untitled"}},
    };
}

} // namespace sample
