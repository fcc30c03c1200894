#include "tools/toolbox/CTool.h"

#include "platform/host/ClassPlugIns.h"
#include "platform/host/Cursors.h"
#include "platform/host/EventLog.h"
#include "platform/host/FileUtils.h"
#include "platform/host/ResourceDirectories.h"
#include "platform/host/Stream.h"
#include "platform/host/selection/SelectionUtils.h"
#include "platform/toolkit/IControlView.h"

#include <cstdio>

namespace {

constexpr RsrcType kIconRsrcType = MakeRsrcType("PNGA");

VDFile IconFile(PluginID plugIn, RsrcID icon)
{
    VDFile directory;
    if (!plugIn.IsValid() ||
        !VDBaseResourceShell::GetPathToPluginResourcesDirectory(plugIn, directory, nullptr))
        return {};
    AppendResourceTypeDirectory(directory, kIconRsrcType);

    LXString path = FileUtils::SysFileToLXString(directory);
    path.Append(FileUtils::GetDirectorySeperator());
    path.AppendNumber(icon);
    path.Append(".vdrc");
    return FileUtils::LXStringToSysFile(path);
}

} // namespace

CTool::CTool(ILXUnknown* boss) : CLXUnknown(boss) {}

CTool::CTool(ILXUnknown* boss, int32 toolKinds, bool16 isCreationTool, bool16 isSelectionTool)
    : CLXUnknown(boss),
      fIsCreationTool(isCreationTool),
      fIsSelectionTool(isSelectionTool),
      fToolKinds(toolKinds)
{
}

void CTool::Select()
{
    fSelected = true;
    if (GetToolType() == kSelectionToolBoss)
        TellSelection();
    LogChoice();
}

ICursorProvider* CTool::GetCursorProvider()
{
    if (!fCursorProvider)
        fCursorProvider = Peek<ICursorProvider>(this);
    return fCursorProvider;
}

void CTool::SetCursorProvider(ICursorProvider* provider)
{
    fCursorProvider = provider;

    const auto chosen = QueryPointerTool();
    if (!chosen || GetClass(chosen) != GetClass(this) || !fCursorProvider)
        return;
    if (const auto cursors = QueryApplicationService<ICursorMgr>())
        cursors->SetCursorProvider(GetCursorProvider());
}

void CTool::SetToolHint(const LXString& hint)
{
    if (hint == fToolHint)
        return;

    PreDirty();
    fToolHint = hint;
    fToolHint.Translate();
}

const VDFile& CTool::GetToolIconFile()
{
    if (fIconFile.GetFileName().IsEmpty())
        fIconFile = IconFile(GetPluginID(this), fIconRsrcID);
    return fIconFile;
}

void CTool::ReadWrite(ILXStream* stream, ImplementationID)
{
    fName.ReadWrite(stream);
    stream->XferID(fToolType);
    stream->XferID(fActionID);
    fToolHint.ReadWrite(stream);
    stream->XferUInt32(fIconRsrcID);
}

void CTool::InitWidget(const WidgetID& id, RsrcID iconID, const PluginID& plugIn, LXRect frame)
{
    const InterfacePtr<IControlView> button{this};
    if (!button)
        return;

    button->SetRsrcPluginID(plugIn);
    button->Init(id, frame, iconID);
    fIconRsrcID = iconID;
}

void CTool::TellSelection()
{
    const auto suite = QuerySelectionInterface<IToolChangeSuite>();
    const IActiveContext* context = GetExecutionContextSession()->GetActiveContext();
    if (suite && context)
        suite->ToolChanged(this, InterfacePtr<IControlView>{context->GetContextInterface(IControlView::kIID)});
}

void CTool::LogChoice() const
{
    const auto log = QuerySessionService<ISessionEventLog>();
    if (!log || !log->IsEnabled())
        return;

    char bossClass[16];
    std::snprintf(bossClass, sizeof bossClass, "0x%x", GetClass(this).Get());
    log->LogEvent("Tools", /*subcategory=*/nullptr, bossClass);
}
