/*
 * Registers the tools, a slider and two pointer watchers, and builds the tool box and an info
 * panel out of them. DefineTools has to run before OpenToolBox and InfoPanel, as both name classes
 * that it defines. The tools share one implementation and differ in the values passed to
 * DefineTool, while the selection tools also get a cursor of their own. In the info panel a
 * tracker turns the pointer's place into a slider value, and the watchers run from the moment they
 * are attached until they are detached.
 */
#include "sample/tools/Tools.h"

#include "platform/host/layout/HitTesting.h"
#include "platform/toolkit/Views.h"
#include "sample/fields/Fields.h"
#include "sample/layout/Layout.h"
#include "standin/host/Holder.h"
#include "standin/host/Resources.h"
#include "standin/host/selection/Selection.h"
#include "standin/host/tracking/Tools.h"
#include "standin/host/tracking/Tracking.h"
#include "standin/toolkit/controls/Slider.h"
#include "tools/pointer/CToolCursorProvider.h"
#include "tools/pointer/PageItemRolloverMouseWatcher.h"
#include "tools/slider/CSliderEH.h"
#include "tools/slider/CSliderTracker.h"
#include "tools/slider/CSliderView.h"
#include "tools/toolbox/CTool.h"
#include "tools/toolbox/CToolChangeSuite.h"

using namespace standin;

namespace sample {

namespace {

class PointerTool : public CTool {
public:
    // A tool that does not select counts as a creation tool, so Pen, Type and Frame Grid are
    // creation tools and the two selection tools are not.
    PointerTool(ILXUnknown* boss, const char* name, int32 kinds, bool selects)
        : CTool(boss, kinds, /*isCreationTool=*/!selects, selects), fNameKey(name)
    {
    }

    void Init(RsrcID, const PluginID&) override
    {
        // The name comes from the constructor and not from a resource, so both parameters go
        // unused. The type is the same for all tools defined here.
        SetName(fNameKey);
        SetToolType(kSelectionToolBoss);
    }

private:
    // Only the pointer is kept, so the text must outlive the tool. DefineTool is called with
    // string literals, which do.
    const char* fNameKey;
};

/// Shows the tool's own cursor unless the keys bring up another.
class OwnCursorProvider : public CToolCursorProvider {
public:
    using OwnCursor = CursorSpec (*)(IControlView*, POINT, ICursorMgr::eCursorModifierState);

    OwnCursorProvider(ILXUnknown* boss, OwnCursor own) : CToolCursorProvider(boss), fOwn(own) {}

    CursorSpec GetCursor(IControlView* view, POINT globalPoint, ICursorMgr::eCursorModifierState keys) override
    {
        // The base class is asked first, so a cursor that the keys call for wins. Only when it
        // answers kNoCursorID does the tool's own function decide.
        const CursorSpec cursor = CToolCursorProvider::GetCursor(view, globalPoint, keys);
        return cursor.id == kNoCursorID ? fOwn(view, globalPoint, keys) : cursor;
    }

private:
    OwnCursor fOwn;
};

class ToolChangeSuite : public CLXUnknown<CToolChangeSuite> {
public:
    using CLXUnknown::CLXUnknown;

    void ToolChanged(ITool* tool, IControlView* view) override { HandlePointerTools(tool, view); }
    // Here no tool is passed in, so the current pointer tool is looked up and handled as if it had
    // just been chosen in this view.
    void ViewChanged(IControlView* view) override { HandlePointerTools(QueryPointerTool(), view); }
};

class LinearSliderTracker : public CSliderTracker {
public:
    using CSliderTracker::CSliderTracker;

protected:
    LXReal MapPointToDataRange(const LXPoint& point) override
    {
        // Maps the distance from the left edge in proportion to the range, and ignores y. With an
        // area that starts at 80 and is 108 wide, and a range of 0 to 100, x = 107 gives 27 / 108
        // = 0.25 and so the value 25.
        const auto data = QuerySliderData();
        return std::lerp(data->GetMinimum(), data->GetMaximum(),
                         (point.x - fTrackingArea.left) / fTrackingArea.Width());
    }
};

class ItemRollover : public PageItemRolloverMouseWatcher {
public:
    using PageItemRolloverMouseWatcher::PageItemRolloverMouseWatcher;

protected:
    UIDRef HitTestItem(IControlView* view, const LXPoint& point) override
    {
        // The view has to offer IPageItemHitTest itself. The selection hit test is used with
        // kExactly, and the marker IID narrows the search to page items.
        const InterfacePtr<IPageItemHitTest> test{view};
        return GetUIDRef(
            test->QueryItemAt(point, kSelectionHitTestBoss, kPageItemMarkerIID, IPageItemHitTest::kExactly));
    }

    // Asked anew each time, so holding Shift suspends the rollover and letting go brings it back.
    bool16 WantsRollover() override { return !IsShiftKeyPressed(); }
};

// An observer used only for its attach and detach calls, which mark when the watcher on the same
// boss should run. It subscribes to no subject, so Update has nothing to do.
class WatchWhileShown : public CObserver {
public:
    using CObserver::CObserver;

    void Update(const ClassID&, ISubject*, const LXIID&, void*) override {}
    void AutoAttach() override { Peek<IEventWatcher>(this)->StartWatching(); }
    void AutoDetach() override { Peek<IEventWatcher>(this)->StopWatching(); }
};

// Returns the class so that the caller can add to it. The selection tools use this to put their
// own provider under ICursorProvider in place of the plain one given here.
BossClass& DefineTool(ClassID boss, const char* name, int32 kinds, bool selects = false)
{
    return DefineBoss(boss).With<PointerTool>(ITool::kIID, name, kinds, selects).With<CToolCursorProvider>();
}

void DefineToolBosses()
{
    DefineTool(kSelectionToolBoss, "Selection", /*kinds=*/0, /*selects=*/true)
        .With<OwnCursorProvider>(ICursorProvider::kIID, &CToolCursorProvider::GetSelectionCursor);
    DefineTool(kDirectSelectionToolBoss, "Direct Selection", ITool::kPathManipulationTool, /*selects=*/true)
        .With<OwnCursorProvider>(ICursorProvider::kIID, &CToolCursorProvider::GetDirectSelectionCursor);
    DefineTool(kPenToolBoss, "Pen", ITool::kPathManipulationTool);
    DefineTool(kTypeToolBoss, "Type", ITool::kTextCreationTool);
    DefineTool(kFrameGridToolBoss, "Frame Grid", ITool::kFrameGridTool);
    DefineBoss(kSelectionManagerBoss).With<ToolChangeSuite>();
}

void DefineSlider()
{
    DefineBoss(kSliderBoss).Like(kWidgetBoss).With<CSliderView>().With<SliderData>().With<CSliderEH>();
    DefineBoss(kSliderTrackerBoss)
        .Like(kTrackerBoss)
        .With<LinearSliderTracker>()
        .With<TrackedControls>()
        .With<Holder<IBoolData>>()
        .With<LinkToEnclosingBool>();
    // Defining the two classes does not connect them; this registration names the tracker that
    // goes with the slider.
    The<Tracking>().Register(kSliderBoss, kSliderBoss, kSliderTrackerBoss);
}

void DefineWatchers()
{
    DefineBoss(kRolloverWatcherBoss)
        .Like(kWidgetBoss)
        .With<KSControlView>()
        .With<WatchWhileShown>()
        .With<ItemRollover>();
    // Takes the view and the start and stop observer from the rollover watcher. The two IDs tell
    // it where to show the position, so they must match the fields in InfoPanel.
    DefineBoss(kPositionWatcherBoss)
        .Like(kRolloverWatcherBoss)
        .With<CMouseInfoEventWatcher>()
        .With<Holder<IXFieldWidgetID>>(IXFieldWidgetID::kIID, kXFieldID)
        .With<Holder<IYFieldWidgetID>>(IYFieldWidgetID::kIID, kYFieldID);
}

void TranslateHints()
{
    // Each ^ with a number is a slot for text that is put in later. The first entry has three
    // slots and the others have one each.
    const std::pair<const char*, const char*> texts[] = {
        {"kToolHintBoilerplate", "<h1>^1</h1>^2^3"},
        {"kModifierBoilerplate", "<p>^1</p>"},
        {"kShiftBoilerplate", "<b>Shift: </b>^1<br />"},
        {"kCtrlBoilerplate", "<b>Ctrl: </b>^1<br />"},
        {"kAltBoilerplate", "<b>Alt: </b>^1<br />"},
        {"kArrowsBoilerplate", "<b>Arrows: </b>^1<br />"},
        {"kExtrasBoilerplate", "<i>^1</i>"},
    };
    for (const auto& [key, text] : texts)
        The<Resources>().AddTranslation(key, text);
}

} // namespace

void DefineTools()
{
    DefineToolBosses();
    DefineSlider();
    DefineWatchers();
    TranslateHints();
}

void OpenToolBox()
{
    for (const ClassID tool :
         {kSelectionToolBoss, kDirectSelectionToolBoss, kPenToolBoss, kTypeToolBoss, kFrameGridToolBoss})
        AddTool(tool);
    // Chosen last, when the tool box already holds the tool.
    ChooseTool(kSelectionToolBoss);
}

Widget InfoPanel()
{
    constexpr LXReal kFarthest = 10000;
    // The slider gets its 30 in setUp, because its data exists only once the widget has been made.
    // The watchers need no frame, since they show nothing.
    return {
        .boss = kPanelBoss,
        .frame = {0, 0, 200, 116},
        .children = {Label({12, 12, 70, 36}, "X:", kXFieldID),
                     NumberField(kRealFieldBoss, kXFieldID, {80, 12, 188, 36}, 0, -kFarthest, kFarthest),
                     Label({12, 44, 70, 68}, "Y:", kYFieldID),
                     NumberField(kRealFieldBoss, kYFieldID, {80, 44, 188, 68}, 0, -kFarthest, kFarthest),
                     {kStaticTextBoss, kUnnamedWidgetID, {12, 78, 70, 102}, "Opacity:"},
                     {.boss = kSliderBoss,
                      .id = kOpacitySliderID,
                      .frame = {80, 87, 188, 99},
                      .setUp = [](IControlView* slider) { Peek<ISliderControlData>(slider)->SetValue(30); }},
                     {kPositionWatcherBoss, kPositionWatcherID},
                     {kRolloverWatcherBoss, kRolloverWatcherID}},
    };
}

} // namespace sample
