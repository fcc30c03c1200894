/*
 * Checks tools and their toolbox records: what is streamed, how records are ordered, how hints are
 * built and where an icon file is found. The later tests choose tools in an open toolbox and
 * follow the effects: point mode in the layout selection, lines in the session's event log, and
 * mode flags with their message on the workspace.
 */
#include "platform/host/Edition.h"
#include "platform/host/EventLog.h"
#include "platform/host/LayoutUtils.h"
#include "platform/toolkit/Views.h"
#include "sample/layout/Layout.h"
#include "sample/tools/Tools.h"
#include "standin/host/ClassPlugIns.h"
#include "standin/host/Resources.h"
#include "standin/host/Session.h"
#include "standin/host/layout/LayoutSelection.h"
#include "standin/host/tracking/Tools.h"
#include "tests/support/HostTest.h"
#include "tools/toolbox/CTool.h"
#include "tools/toolbox/ToolRecord.h"

namespace {

// Makes BuildHintString callable with a fixed name and with the control and arrow texts left
// empty, so no line for those keys may appear in the results.
struct HintingTool : CTool {
    using CTool::CTool;

    LXString Hint(LXString shift, LXString alt, const R8Vector<LXString>& keyLines, LXString extra = {})
    {
        LXString name{"Pen"}, ctrl, arrows;
        return BuildHintString(name, shift, ctrl, alt, arrows, keyLines, extra);
    }
};

// Keeps the category and the event of each entry and drops the argument between them.
struct EventLog : CLXUnknown<ISessionEventLog> {
    using CLXUnknown::CLXUnknown;

    bool16 IsEnabled() const override { return true; }
    void LogEvent(const char* category, const char*, const char* event) override
    {
        lines.push_back(std::string{category} + ' ' + event);
    }

    std::vector<std::string> lines;
};

using Tool = HostTest;

TEST_F(Tool, ComesBackFromAStreamWithItsRecord)
{
    The<Resources>().AddTranslation("kPenHint", "Draws paths");
    ITool* pen = AddTool(kPenToolBoss);
    pen->SetActionID(ActionID{7});
    pen->SetToolHint("kPenHint");
    // Counted after the action ID and the hint have been set, so that the comparison measures
    // SetName alone: it must not mark the tool as changed, though the name is streamed.
    const int32 dirtied = DirtyCount(pen);
    pen->SetName("Pen");
    EXPECT_EQ(DirtyCount(pen), dirtied);

    const auto copy = Make<CTool>();
    ASSERT_TRUE(Read(copy, ITool::kIID, Write(pen, ITool::kIID)));
    EXPECT_EQ(copy->GetName(), "Pen");
    EXPECT_EQ(copy->GetToolHint(), "Draws paths");
    // The type does not follow the class of the tool that was written, which is kPenToolBoss.
    EXPECT_EQ(copy->GetToolType(), kSelectionToolBoss);
    EXPECT_EQ(copy->GetActionID(), ActionID{7});

    MemoryStream written;
    ToolRecord{pen, 2, 3, ClassID{4}, 5, 1203, PluginID{6}}.ReadWrite(&written);
    // The bytes follow the order of the constructor's arguments, with the tool as its UID and the
    // icon ID as a 16-bit number.
    EXPECT_EQ(written.GetBytes(), BytesOf(GetUID(pen), 2, 3, 4, 5, int16{1203}, 6));
    MemoryStream stored{written.GetBytes()};
    ToolRecord record;
    record.ReadWrite(&stored);
    EXPECT_EQ(record.QueryTool().Get(), pen);
    EXPECT_EQ(record.GetIconID(), 1203u);
    // Equality ignores the class, the icon ID and the plug-in: 4, 1203 and 6 were stored, and none
    // of them matches here.
    EXPECT_TRUE(record == ToolRecord(pen, 2, 3, kInvalidClass, 5, 0, kInvalidPlugin));
}

TEST_F(Tool, RecordsAtOnePlaceEachComeFirst)
{
    // The class ID has its top bit set and would be negative as a signed number, while the -1
    // would be huge as an unsigned one.
    const ToolRecord early{nullptr, 1, 9, ClassID{0xFFFFFFF0}, -1, 0, {}};
    const ToolRecord late{nullptr, 2, 0, ClassID{1}, 5, 0, {}};
    // A record compared with itself gives true, so both functions mean "not after" rather than
    // "before". The two records stand in opposite orders under the two functions, so mixing the
    // functions up would fail here.
    EXPECT_TRUE(ToolRecordCompare(early, early) && ToolRecordCompare(early, late));
    EXPECT_FALSE(ToolRecordCompare(late, early));
    EXPECT_TRUE(SubToolRecordCompare(late, late) && SubToolRecordCompare(late, early));
    EXPECT_FALSE(SubToolRecordCompare(early, late));
}

TEST_F(Tool, HintHasALineForEachKeyThatDoesSomething)
{
    The<Resources>().AddTranslation("kCopy", "copy");
    const auto tool = Make<HintingTool>();

    // A key line without text after its dash, or without a dash, is left out, and with no lines
    // there is no paragraph.
    EXPECT_EQ(tool->Hint("", "", {"X", "X-"}), "<h1>Pen</h1>  ");
    // The text is split at the dash into key and action, and a key such as < is escaped for the
    // markup.
    EXPECT_EQ(tool->Hint("", "", {"X-swap", "<-back"}, "Tip"),
              "<h1>Pen</h1><p>    <b>X: </b>swap<br /><b>&lt;: </b>back<br /></p><i>Tip</i>");
    // The alt text is a prefix followed by the key kCopy, which is looked up and becomes "copy".
    EXPECT_EQ(tool->Hint("square", "kIndirectionStringkCopy", {}),
              "<h1>Pen</h1><p><b>Shift: </b>square<br /> <b>Alt: </b>copy<br /> </p> ");
}

TEST_F(Tool, StoredIconsFileWaitsForTheResourceDirectory)
{
    auto* original = As<CTool>(AddTool(kPenToolBoss));
    Put<KSControlView>(original);
    original->InitWidget(WidgetID{1}, 1203, kSamplePlugIn, {0, 0, 24, 24});
    // This tool gets no InitWidget call, so its icon ID 1203 can come from the stream alone.
    ITool* pen = AddTool(kPenToolBoss);
    ASSERT_TRUE(Read(pen, ITool::kIID, Write(original, ITool::kIID)));
    SetPlugInOf(kPenToolBoss, kSamplePlugIn);
    EXPECT_TRUE(pen->GetToolIconFile().IsEmpty());

    SetResourceDirectory(kSamplePlugIn, VDFile{"Z:\\Sample"});
    // The same tool was asked before the directory was known, so that empty answer must not be
    // kept. The path is the directory, PNGA and the icon ID.
    EXPECT_EQ(pen->GetToolIconFile().GetString(), "Z:\\Sample\\PNGA\\1203.vdrc");
}

class ToolChange : public HostTest {
protected:
    // Also expects the layout utilities to agree with the selection, so each call checks that the
    // two have not drifted apart.
    static bool IsInPointMode(const LayoutWindow& layout)
    {
        const bool selectsPoints = Peek<IPathPointSelection>(ItemSelectionOf(layout.view))->IsPointSelection();
        EXPECT_EQ(UtilsBoss::QueryUtils<ILayoutUtils>()->IsPathEditMode(), selectsPoints);
        return selectsPoints;
    }
};

TEST_F(ToolChange, PathToolsTurnPointModeOnAndTheSelectionToolOff)
{
    const LayoutWindow layout;
    OpenToolBox();
    const auto* log = Put<EventLog>(Session());

    ChooseTool(kDirectSelectionToolBoss);
    EXPECT_TRUE(IsInPointMode(layout));
    ChooseTool(kSelectionToolBoss);
    EXPECT_FALSE(IsInPointMode(layout));
    EXPECT_THAT(log->lines, ElementsAre("Tools 0x1d016", "Tools 0x1d010"));

    ChooseTool(kPenToolBoss);
    EXPECT_TRUE(IsInPointMode(layout));
    // After the pen is chosen, the active tool reported is the direct selection tool.
    EXPECT_EQ(GetClass(QueryApplicationService<IToolManager>()->QueryActiveTool()), kDirectSelectionToolBoss);
}

TEST_F(ToolChange, TheWorkspaceAnnouncesEachChangeOfModeOnce)
{
    OpenToolBox();
    for (const uint16 featureSet : {kMainFamily, kFrameGridFeatureSet}) {
        The<Resources>().locale = {featureSet, LXLocaleId::kEnglish};
        const auto workspace = Instantiate<IWorkspaceObject>(LayoutWindow{}.document->GetWorkspace());
        Listener listener{workspace, IToolChangeSuite::kIID};

        ChooseTool(kTypeToolBoss);
        // Choosing the tool again is no change of mode, so one message is expected. On the second
        // pass the first choice counts as a change, because the pass before ended on the frame
        // grid tool.
        ChooseTool(kTypeToolBoss);
        EXPECT_THAT(listener.Take(), ElementsAre(kToolModeChangedMsg));
        EXPECT_TRUE(Peek<IToolModeData>(workspace, kTextToolModeIID)->Get());

        ChooseTool(kFrameGridToolBoss);
        EXPECT_FALSE(Peek<IToolModeData>(workspace, kTextToolModeIID)->Get());
        // Text mode goes off under both feature sets, but frame grid mode goes on under
        // kFrameGridFeatureSet alone.
        EXPECT_EQ(Peek<IToolModeData>(workspace, kFrameGridToolModeIID)->Get(),
                  featureSet == kFrameGridFeatureSet);
    }
}

} // namespace
