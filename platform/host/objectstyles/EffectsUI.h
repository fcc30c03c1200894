#pragma once

#include "platform/host/objectstyles/EffectAttributes.h"
#include "platform/toolkit/tree/NodeID.h"

// What the host's effects bring to a dialog. Each target has a container, which holds a tree of its effects.

class IControlView;
class IObserver;
class ISelectableDialogSwitcher;

inline constexpr WidgetID kEffectTargetDropDownID{0x10935};
/// The panel whose children are the containers.
inline constexpr WidgetID kEffectsContainersPanelID{0x10937};
inline constexpr WidgetID kEffectsTreeID{0x1097A};

/// On a dialog's subject: an effect's check box has changed. The change is that of the box's state, and
/// changed-by is the IRowWidgetNode of its row.
inline constexpr LXIID kEffectCheckBoxProtocol{0x10906};

/// Marks the panel of an effect.
class IXPSelectablePanelHandler : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x10907};
    enum ApplyState : int32 { kEffectOn = 1, kEffectOff = 2 };

    virtual WidgetID GetPanelWidgetID() const = 0;
    /// kTargetAll when the panel is of no one target.
    virtual IXPAttributeSuite::AttributeTarget GetTarget() const = 0;
};

/// On a dialog: the values that its effect panels show.
class IEffectAttributeData : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1090B};

    virtual void Clear() = 0;
    virtual void Add(XPAttributeType type, const XPAttributeValue& value, bool16 isKnown, bool16 notify) = 0;
    virtual void SetApplyState(const LXString& panelName, IXPAttributeSuite::AttributeTarget target,
                               IXPSelectablePanelHandler::ApplyState state) = 0;
};

/// What a panel manager tells of one panel.
struct PanelInfoRecord {
    int32 identifier = 0x1BA03;
    LXString name{};
    ClassID parentCategory{};
    WidgetID panelID{};
    R8Vector<ClassID> categories{};
    bool16 isBaseGroup = true;
    ClassID panelClass{};
    int32 groupType = 0;
};

/// On a dialog: loads and owns its panels. An index is that of a panel's record.
class IXPPanelManager : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x10914};

    /// Hands each panel to the AddDialogPanel of the boss's switcher, unless that has been done.
    virtual void LoadPanels() = 0;
    /// kInvalidWidgetID when there is no such record.
    virtual WidgetID GetPanelWidgetID(int32 index) const = 0;
    virtual int32 GetPanelIndex(const WidgetID& panel) const = 0;
    virtual int32 GetNumPanelRecords() const = 0;
    virtual LXString GetPanelName(const WidgetID& panel) const = 0;
    /// Makes the view if it has been put off. Null when the panel has none.
    virtual IControlView* GetPanelView(const WidgetID& panel) = 0;
    virtual PanelInfoRecord GetNthPanelRecord(int32 index) const = 0;
    /// The panel's node in a tree, or in the tree of a container; invalid when it has none there.
    virtual NodeID GetPanelNode(const IControlView* tree, const WidgetID& panel) const = 0;
    /// Negative when the node stands for no panel.
    virtual int32 GetPanelIndex(const NodeID& node) const = 0;
};

/// Each operation knows a dialog by its switcher.
class IXPUIUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1081B};
    using Target = IXPAttributeSuite::AttributeTarget;
    /// Stands for one registration of an observer.
    using Token = int32;
    static constexpr Token kNoToken = 0;

    virtual LXString GetTargetName(Target target) const = 0;
    virtual void PrepareDialog(ISelectableDialogSwitcher* dialog) = 0;
    // Each answers null when there is none.
    virtual IControlView* GetCurrentContainer(ISelectableDialogSwitcher* dialog) const = 0;
    virtual IControlView* GetContainer(ISelectableDialogSwitcher* dialog, Target target) const = 0;
    virtual void SetCurrentTarget(ISelectableDialogSwitcher* dialog, Target target) = 0;

    virtual void ReleaseObserver(IObserver* observer, Token token) = 0;
    /// Ends the earlier registration, and attaches the observer to the tree of the target that the drop-down
    /// list shows. Gives the node of the effect whose panel is to show, if there is one.
    virtual Token RegisterObserver(ISelectableDialogSwitcher* dialog, IObserver* observer, Token earlier,
                                   NodeID& effectToShow) = 0;
};
