/*
 * Puts together what the sample offers a host: its boss definitions and scenes, followed by those
 * of the add-ons. Add-ons enter themselves in one shared list as they are constructed. The define
 * function walks that list each time a host calls it, while the scenes are collected just once, at
 * the first request for the plug-in. An add-on made after that request would have its bosses
 * defined but its scenes left out.
 */
#include "sample/SamplePlugIn.h"

#include "sample/Widgets.h"
#include "sample/controls/Controls.h"
#include "sample/dialogs/AlertViews.h"
#include "sample/dialogs/LoadStylesDialog.h"
#include "sample/dialogs/MarginsDialog.h"
#include "sample/dialogs/SelectableDialogs.h"
#include "sample/dialogs/objectstyles/ObjectStylesDialog.h"
#include "sample/editing/Editing.h"
#include "sample/editing/RectangleTracker.h"
#include "sample/editing/TransformTrackers.h"
#include "sample/fields/Fields.h"
#include "sample/layout/Layout.h"
#include "sample/lists/NameList.h"
#include "sample/lists/Outline.h"
#include "sample/lists/ReorderList.h"
#include "sample/scenes/Scenes.h"
#include "sample/styles/StyleDropDown.h"
#include "sample/styles/StyleTree.h"
#include "sample/swatches/Swatches.h"
#include "sample/tools/Tools.h"
#include "sample/views/Views.h"
#include "sample/windows/Presentations.h"
#include "sample/windows/ScrolledView.h"
#include "sample/windows/Splitter.h"
#include "sample/windows/Workspace.h"
#include "sample/writing/LayoutText.h"
#include "sample/writing/Stories.h"
#include "sample/writing/TextViews.h"
#include "standin/toolkit/Desktop.h"

namespace sample {

namespace {

/// A boss class comes after those that it is like.
void Define()
{
    // This goes first because later definitions build on it: the radio button of DefineControls,
    // for one, is like the check box made here.
    DefineWidgets();
    DefineControls();
    DefineFields();
    DefineLayout();
    DefineTransformTrackers();
    DefineLists();
    DefineNameList();
    DefineOutline();
    DefineStyleDropDown();
    DefineStyleTree();
    DefineSwatches();
    DefineReorderList();
    DefinePresentations();
    DefineScrolledView();
    DefineWorkspace();
    DefineSplitter();
    DefineTools();
    DefineRectangleTracker();
    DefineEditing();
    DefineViews();
    DefineDialogs();
    DefineAlertViews();
    DefineMarginsDialog();
    DefineSelectableDialogs();
    DefineLoadStylesDialog();
    DefineObjectStylesDialog();
    DefineStories();
    DefineTextViews();
    DefineLayoutTextTrackers();
}

// One scene to a line.
// clang-format off
constexpr Scene kScenes[] = {
    {"dialogs", PlayDialogs, RunDocumentSetupDialog},
    {"drag", PlayDrag},
    {"draw", PlayDraw},
    {"fields", PlayFields},
    {"focus", PlayFocus},
    {"handles", PlayHandles},
    {"lists", PlayLists},
    {"palettes", PlayPalettes},
    {"rubber-band", PlayRubberBand},
    {"story", PlayStory},
    {"style-dialog", PlayStyleDialog, RunObjectStyleDialog},
    {"styles", PlayStyles},
    {"tools", PlayTools},
    {"views", PlayViews},
};
// clang-format on

} // namespace

std::span<const Scene> OwnScenes()
{
    return kScenes;
}

// A further call replaces the earlier picture, so the last one taken counts.
void Stage::TakePicture()
{
    picture = standin::The<standin::Desktop>().Screenshot();
}

namespace {

/// In the order of their names.
std::vector<const AddOn*>& AddOns()
{
    // Made at the first call, so it is ready for add-ons at namespace scope in whatever order
    // their source files are initialized. It holds bare pointers, so an add-on must outlive its
    // use here.
    static std::vector<const AddOn*> addOns;
    return addOns;
}

void DefineWithAddOns()
{
    Define();
    for (const AddOn* addOn : AddOns())
        addOn->define();
}

std::vector<Scene> ScenesWithAddOns()
{
    std::vector<Scene> scenes{std::begin(kScenes), std::end(kScenes)};
    for (const AddOn* addOn : AddOns())
        scenes.insert(scenes.end(), addOn->scenes.begin(), addOn->scenes.end());
    return scenes;
}

} // namespace

AddOn::AddOn(const char* name, void (*define)(), std::initializer_list<Scene> scenes)
    : name(name), define(define), scenes(scenes)
{
    // Compares the text of the names, not their addresses.
    const auto nameOf = [](const AddOn* addOn) { return std::string_view{addOn->name}; };
    std::vector<const AddOn*>& addOns = AddOns();
    // Keeps the list sorted at each insertion: with "a" and "c" present, "b" goes between them. An
    // equal name goes after the one already there.
    addOns.insert(std::ranges::upper_bound(addOns, std::string_view{name}, {}, nameOf), this);
}

} // namespace sample

/// The add-ons are all made by the time a host asks for the plug-in.
const sample::SamplePlugIn* GetSamplePlugIn()
{
    // Must come before the plug-in, whose span points into this vector. Both are static, so the
    // answered pointer stays good after the call.
    static const std::vector<sample::Scene> scenes = sample::ScenesWithAddOns();
    static const sample::SamplePlugIn plugIn{sample::DefineWithAddOns, scenes};
    return &plugIn;
}
