#pragma once

#include "platform/host/DataHolders.h"
#include "platform/host/Resources.h"
#include "platform/host/Session.h"
#include "platform/host/VirtualKey.h"

class IControlView;
class ICursorProvider;

/// The selection tool. Its class is also the type of the tools that, like it, act on a press in a layout view.
inline constexpr ClassID kSelectionToolBoss{0x1D010};
inline constexpr ClassID kDirectSelectionToolBoss{0x1D016};

/// The four characters by which scripts know a thing.
using ScriptID = uint32;
inline constexpr ScriptID kNoScriptID = MakeRsrcType("none");

/// One tool of the tool box.
class ITool : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x12B};

    /// The kinds that a tool may be of, as bits.
    enum ToolType : int32 {
        kTextSelectionTool = 0x80,
        kTextCreationTool = 0x100,
        kPathManipulationTool = 0x200,
        kFrameGridTool = 0x800,
    };

    virtual void Init(RsrcID iconID, const PluginID& plugIn) = 0;
    virtual void Select() = 0;
    virtual void Deselect() = 0;
    virtual bool IsSelected() const = 0;
    virtual ICursorProvider* GetCursorProvider() = 0;
    virtual void SetCursorProvider(ICursorProvider* provider) = 0;
    virtual const LXString& GetName() const = 0;
    virtual void SetName(const LXString& name) = 0;
    virtual const LXString& GetToolHint() const = 0;
    virtual void SetToolHint(const LXString& hint) = 0;
    virtual const VDFile& GetToolIconFile() = 0;
    /// The action that chooses the tool.
    virtual ActionID GetActionID() const = 0;
    virtual void SetActionID(ActionID action) = 0;
    /// Of the tools of one type, one is chosen at a time.
    virtual ClassID GetToolType() const = 0;
    virtual void SetToolType(const ClassID& type) = 0;
    virtual void DisplayOptions() const = 0;
    virtual void DisplayAltOptions() const = 0;
    virtual bool16 IsCreationTool() const = 0;
    virtual bool16 IsSelectionTool() const = 0;
    virtual bool16 IsTextTool() const = 0;
    /// Whether it is of all these kinds.
    virtual bool16 IsToolOfType(ToolType kinds) const = 0;
    virtual ScriptID GetScriptID() const = 0;
};

/// Optional on a tool: whether it gives way to a selection tool while these keys are down.
class IToolModifierTest : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x6A8};

    virtual bool16 AcceptsModifiers(Modifiers modifiers) const = 0;
};

/// A manager of the application.
class IToolManager : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("IToolManager");

    /// May be null.
    virtual InterfacePtr<ITool> QueryActiveTool() const = 0;
    /// May be called again from within the tool's Select.
    virtual void SetActiveTool(ITool* tool) = 0;
};

/// A suite of the selection. The view may be null.
class IToolChangeSuite : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1D0};

    virtual void ToolChanged(ITool* tool, IControlView* view) = 0;
    /// The tool is the same, but another view is in front.
    virtual void ViewChanged(IControlView* view) = 0;
};

/// On a workspace, under both IDs below: whether the chosen tool is of a certain kind.
using IToolModeData = IValueHolder<bool16, 0x1BA10>;
inline constexpr LXIID kTextToolModeIID = IToolModeData::kIID;
inline constexpr LXIID kFrameGridToolModeIID{0x1BA11};
/// Announced by the workspace, on the protocol IToolChangeSuite::kIID, when either has changed.
inline constexpr ClassID kToolModeChangedMsg{0x1B964};

/// Each may answer null.
class IToolUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x19B};

    /// The chosen tool of that type.
    virtual InterfacePtr<ITool> QueryToolOfClass(ClassID toolType) const = 0;
    /// The tool of that boss class.
    virtual InterfacePtr<ITool> QueryToolByClass(ClassID bossClass) const = 0;
    /// The same, if the tool box shows it.
    virtual InterfacePtr<ITool> QueryToolInBox(ClassID bossClass) const = 0;
    /// The tool that was chosen last, of whatever type.
    virtual InterfacePtr<ITool> QueryCurrentTool() const = 0;
};

/// The chosen tool of those that act on a press in a layout view, or null.
inline InterfacePtr<ITool> QueryPointerTool()
{
    const auto tools = UtilsBoss::QueryUtils<IToolUtils>();
    return tools ? tools->QueryToolOfClass(kSelectionToolBoss) : nullptr;
}
