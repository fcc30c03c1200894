#pragma once

#include "platform/host/DataHolders.h"
#include "platform/host/Resources.h"

/// A row of a style list: a view with a text, IUIDData and IRowLevelAndIcon.
inline constexpr ClassID kStyleListRowBoss{0x6E9};

/// A second IPanelControlData, which holds a list's rows in place of the first.
inline constexpr LXIID kListRowsIID{0xD07};

/// When a style list has this and it is false, the rows of groups can be chosen.
using IGroupRowsDisabledFlag = IValueHolder<bool16, 0x6CA>;

/// The action that a style list offers in its last row.
using IActionProvider = IValueHolder<ActionID, 0x171>;

// Announced on a style panel's subject, on the protocol IPanelControlData::kIID, by its drop-down.
/// A style is shown, or has been chosen.
inline constexpr ClassID kStyleShownMsg{0x2103};
/// The no-style row is shown, or the selection has no style or several.
inline constexpr ClassID kNoSingleStyleShownMsg{0x2104};

class IRowLevelAndIcon : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x6AB};

    /// The outermost rows have level 1.
    virtual void SetLevel(int32 level) = 0;
    virtual void SetIcon(const LXRsrcID& icon) = 0;
};

/// The rows of a list of grouped styles, with custom elements above and below them. A kind of style is named by
/// the interface ID of its IStyleGroupManager.
class IStyleGroupListControlData : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x6AA};

    virtual void SetupWorkspace(const UIDRef& workspace) = 0;
    virtual void AppendInterfaceID(const LXIID& kind) = 0;
    virtual void RemoveInterfaceID(const LXIID& kind) = 0;
    /// The style that the next BuildList selects.
    virtual void SetupSelectedStyle(UID style) = 0;
    virtual UIDRef GetWorkspace() = 0;
    virtual R8Vector<LXIID> GetInterfaceIDList() const = 0;
    virtual void Select(UID style, bool16 invalidate = true, bool16 notify = true) = 0;
    virtual UID GetSelectedStyle() const = 0;
    virtual void BuildList(bool16 leaveOutRootStyles) = 0;
    virtual void SetStyleIconResource(const LXIID& kind, const LXRsrcID& icon) = 0;
    virtual LXRsrcID GetStyleIconResource(const LXIID& kind) const = 0;
    virtual bool16 IsListSetup() const = 0;
    virtual void AddCustomElement(const LXString& name, bool16 atTop, RsrcID icon = 0,
                                  PluginID iconPlugIn = kInvalidPlugin) = 0;
    /// Answers whether there was one.
    virtual bool16 RemoveCustomElement(const LXString& name) = 0;
    /// Empty when none is selected.
    virtual LXString GetSelectedCustomElement() const = 0;
    virtual void SelectCustomElement(const LXString& name, bool16 invalidate = true, bool16 notify = true) = 0;
    virtual LXRsrcID GetCustomElementIconResource(const LXString& name) const = 0;
    virtual void ResetAll() = 0;
    /// A group is listed only when it holds a node with one of these interfaces.
    virtual void AppendChildTypeIID(const LXIID& childType) = 0;
};
