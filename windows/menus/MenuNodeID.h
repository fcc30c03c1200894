#pragma once

#include "core/plugin/Export.h"
#include "platform/host/IDs.h"
#include "platform/toolkit/tree/NodeID.h"

/// Begins the path of a pop-up menu's item in the tree where the user customises menus.
GIZMOTRAY_EXPORT extern const char* const kUICustomizationPopupPrefixString;
/// Begins the path of a panel's pop-up menu that is suppressed.
GIZMOTRAY_EXPORT extern const char* const kSuppressedUIPanelPopupPrefixString;

/// A menu or menu item in the tree where the user customises menus, known by its action and its path.
/// The names in a path are separated by ':'. Each is a translation key, unless it begins with '.'.
class GIZMOTRAY_EXPORT MenuNodeID : public NodeIDClass {
public:
    static constexpr int32 kNodeType = 122113;

    static NodeID_rv Create(const LXString& path, ActionID action = kInvalidActionID);
    /// A node to read into.
    static NodeID_rv Create();

    int32 GetNodeType() const override { return kNodeType; }
    /// By action, and then by path.
    int32 Compare(const NodeIDClass* other) const override;
    /// The clone, and so every copy of a NodeID, has no accelerator.
    NodeIDClass* Clone() const override;
    /// Only the path and the action are stored.
    void Read(ILXStream* stream) override;
    void Write(ILXStream* stream) const override;
    LXString GetDescription() const override { return fPath; }

    const LXString& GetBBPanelMenuPath() const { return fPath; }
    /// The path without kUICustomizationPopupPrefixString.
    LXString GetRealMenuPath() const;
    /// The last name of the path, as the user reads it.
    LXString GetMenuName() const;
    ActionID GetActionID() const { return fAction; }

    LXString GetAccelerator() const { return fAccelerator; }
    void SetAccelerator(const LXString& accelerator) { fAccelerator = accelerator; }
    bool16 GetAcceleratorLock() const { return fAcceleratorLock; }
    void SetAcceleratorLock(bool16 locked) { fAcceleratorLock = locked; }
    LXString GetOriginalAccelerator() const { return GetMenuAcceleratorFromPath(fPath); }
    /// The characters that '&' marks in the last name of a path.
    LXString GetMenuAcceleratorFromPath(const LXString& path) const;

    /// Whether it lies inside a menu: the menus of the bar themselves stay as they are.
    bool16 CanSuppress() const;
    bool16 CanCustomize() const { return CanSuppress(); }
    /// False for the few actions that the user must always be able to reach.
    bool16 CanHide() const;

private:
    MenuNodeID(const LXString& path, ActionID action) : fPath(path), fAction(action) {}

    LXString fPath;
    ActionID fAction;
    bool16 fAcceleratorLock = false;
    LXString fReservedText;
    LXString fAccelerator;
};
