#pragma once

#include "core/plugin/Export.h"
#include "platform/host/Geometry.h"
#include "platform/host/tracking/Tools.h"

class ILXStream;

/// The base of the tools of the tool box. It keeps what the box shows of a tool, and tells the selection when
/// the tool is chosen. Put an ICursorProvider and the IControlView of the tool's button on the same boss.
class GIZMOTRAY_EXPORT CTool : public CLXUnknown<ITool> {
public:
    explicit CTool(ILXUnknown* boss);
    /// The kinds are a set of ToolType bits.
    CTool(ILXUnknown* boss, int32 toolKinds, bool16 isCreationTool, bool16 isSelectionTool);

    /// Called once, when the tool box is first built: a subclass sets its name, type and widget here.
    void Init(RsrcID /*iconID*/, const PluginID& /*plugIn*/) override {}
    /// Choosing a pointer tool calls the active selection's IToolChangeSuite.
    void Select() override;
    void Deselect() override { fSelected = false; }
    bool IsSelected() const override { return fSelected; }

    /// That of the boss, unless another has been set. It is not counted.
    ICursorProvider* GetCursorProvider() override;
    /// Takes effect at once if this is the chosen pointer tool.
    void SetCursorProvider(ICursorProvider* provider) override;

    const LXString& GetName() const override { return fName; }
    void SetName(const LXString& name) override { SetPersistent(fName, name); }
    const LXString& GetToolHint() const override { return fToolHint; }
    /// Unlike the name, the hint is translated as it is stored.
    void SetToolHint(const LXString& hint) override;
    /// Empty while the resources of the tool's plug-in cannot be found.
    const VDFile& GetToolIconFile() override;
    ActionID GetActionID() const override { return fActionID; }
    void SetActionID(ActionID action) override { SetPersistent(fActionID, action); }
    ClassID GetToolType() const override { return fToolType; }
    void SetToolType(const ClassID& type) override { SetPersistent(fToolType, type); }

    /// Called for a double click on the tool's button, without and with Option.
    void DisplayOptions() const override {}
    void DisplayAltOptions() const override {}
    bool16 IsCreationTool() const override { return fIsCreationTool; }
    bool16 IsSelectionTool() const override { return fIsSelectionTool; }
    bool16 IsTextTool() const override { return false; }
    bool16 IsToolOfType(ToolType kinds) const override { return (fToolKinds & kinds) == kinds; }
    ScriptID GetScriptID() const override { return kNoScriptID; }

    /// Stores the name, type, action, hint and icon ID.
    virtual void ReadWrite(ILXStream* stream, ImplementationID id);
    /// Sets up the boss's view as the tool's button.
    virtual void InitWidget(const WidgetID& id, RsrcID iconID, const PluginID& plugIn, LXRect frame);

protected:
    /// The markup of a hint that says what each modifier does. Every text is a key, which is translated in
    /// place; an empty one leaves its line out. A key line is a key's character, a separator and a text.
    virtual LXString BuildHintString(LXString& name, LXString& shift, LXString& ctrl, LXString& alt,
                                     LXString& arrows, const R8Vector<LXString>& keyLines, LXString& extra);
    virtual LXString BuildHintString(LXString& name, LXString& shift, LXString& ctrl, LXString& alt,
                                     LXString& arrows, LXString& extra);

private:
    void TellSelection();
    void LogChoice() const;

    ICursorProvider* fCursorProvider = nullptr;
    bool16 fIsCreationTool = false;
    bool16 fIsSelectionTool = false;
    ClassID fToolType = kInvalidClass;
    int32 fToolKinds = 0;
    bool fSelected = false;
    ActionID fActionID = kInvalidActionID;
    LXString fName;
    LXString fToolHint;
    VDFile fIconFile;
    RsrcID fIconRsrcID = 0;
};
