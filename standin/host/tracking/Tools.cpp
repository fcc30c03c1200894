#include "standin/host/tracking/Tools.h"

#include "platform/host/FileUtils.h"
#include "platform/host/LayoutUtils.h"
#include "platform/host/ResourceDirectories.h"
#include "standin/host/Cursors.h"
#include "standin/host/Documents.h"
#include "standin/host/EventLoop.h"
#include "standin/host/Holder.h"
#include "standin/host/Session.h"
#include "standin/host/tracking/Tracking.h"
#include "standin/toolkit/Desktop.h"

namespace standin {

namespace {

struct ResourceDirectories : HostState {
    std::map<PluginID, VDFile> byPlugIn;
};

class ToolManager : public CLXUnknown<IToolManager> {
public:
    using CLXUnknown::CLXUnknown;

    InterfacePtr<ITool> QueryActiveTool() const override { return Hold(The<ToolBox>().latest); }

    /// The tool is told last, because it may choose another in turn.
    void SetActiveTool(ITool* tool) override
    {
        if (const auto former = UtilsBoss::QueryUtils<IToolUtils>()->QueryToolOfClass(tool->GetToolType()))
            former->Deselect();
        The<ToolBox>().Choose(tool);
        The<Cursors>().provider = tool->GetCursorProvider();
        tool->Select();
    }
};

ICursorMgr::eCursorModifierState KeyState()
{
    return (IsCommandKeyPressed() ? ICursorMgr::kCommandKeyState : 0) |
           (IsShiftKeyPressed() ? ICursorMgr::kShiftKeyState : 0) |
           (IsOptionAltKeyPressed() ? ICursorMgr::kOptionKeyState : 0) |
           (IsControlKeyPressed() ? ICursorMgr::kControlKeyState : 0) |
           (IsVirtualKeyPressed(kVirtualSpaceKey) ? ICursorMgr::kSpaceKeyState : 0);
}

void AskProviderForCursor()
{
    Cursors& cursors = The<Cursors>();
    ICursorProvider* provider = cursors.provider.Get();
    if (!provider || IsMouseButtonDown())
        return;

    const POINT pointer = GetGlobalMouseLocation();
    const auto front = UtilsBoss::QueryUtils<ILayoutUtils>()->QueryFrontView();
    const bool isOverLayout = front && The<Desktop>().WidgetAt(pointer) == front;
    cursors.ordinary =
        isOverLayout ? provider->GetCursor(front, pointer, KeyState()) : CursorSpec{kDefaultCursorID};
}

} // namespace

ITool* AddTool(ClassID toolBoss)
{
    ITool* tool = The<ToolBox>().tools.emplace_back(CreateObject<ITool>(GetDataBase(Session()), toolBoss));
    tool->Init(/*iconID=*/0, kInvalidPlugin);
    return tool;
}

void ChooseTool(ClassID toolBoss)
{
    const auto tool = UtilsBoss::QueryUtils<IToolUtils>()->QueryToolInBox(toolBoss);
    Require(tool, "the tool is in the tool box");
    QueryApplicationService<IToolManager>()->SetActiveTool(tool);
}

void SetResourceDirectory(PluginID plugIn, const VDFile& directory)
{
    The<ResourceDirectories>().byPlugIn[plugIn] = directory;
}

void InstallTools()
{
    DefineBoss(kApplicationBoss).With<ToolManager>();
    for (const ClassID workspace : {kSessionWorkspaceBoss, kDocumentWorkspaceBoss})
        DefineBoss(workspace)
            .With<Holder<IToolModeData>>(kTextToolModeIID)
            .With<Holder<IToolModeData>>(kFrameGridToolModeIID);
    The<EventLoop>().AfterEachEvent(AskProviderForCursor);
}

} // namespace standin

bool16 VDBaseResourceShell::GetPathToPluginResourcesDirectory(PluginID plugIn, VDFile& directory,
                                                              const LXLocaleId*)
{
    const auto& directories = standin::The<standin::ResourceDirectories>().byPlugIn;
    if (!directories.contains(plugIn))
        return false;

    directory = directories.at(plugIn);
    return true;
}

void AppendResourceTypeDirectory(VDFile& directory, RsrcType type)
{
    WideString path = directory.GetString();
    path.Append(FileUtils::GetDirectorySeperator());
    for (const int32 shift : {24, 16, 8, 0})
        path.Append(static_cast<char32_t>(type >> shift & 0xFF));
    directory.SetString(path);
}
