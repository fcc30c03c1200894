#pragma once

#include "platform/host/DataBase.h"
#include "platform/host/Strings.h"
#include "platform/host/VirtualKey.h"

/// The host's plug-in of text styles, which supplies their rows' widgets and the icons of the first two tables.
inline constexpr PluginID kTextStylesPlugIn{0x2101};

// The protocols of a workspace's style tables.
inline constexpr LXIID kFirstStyleTableIID{0xCA0C};
inline constexpr LXIID kSecondStyleTableIID{0xCA0D};
inline constexpr LXIID kThirdStyleTableIID{0xB668};
inline constexpr LXIID kFourthStyleTableIID{0xB669};
inline constexpr LXIID kFrameGridStyleTableIID{0x1B924};

// A style answers the interface ID of its kind.
inline constexpr LXIID kOrdinaryStyleKindIID{0x218};
inline constexpr LXIID kThirdStyleKindIID{0xB66A};
inline constexpr LXIID kFourthStyleKindIID{0xB66B};
inline constexpr LXIID kFrameGridStyleKindIID{0x1B904};

/// On a workspace's subject: styles have moved among their groups. That styles were added, removed or changed
/// it tells on the protocol of their kind, with their UIDs; a table of frame grids, on its own protocol with
/// names.
inline constexpr LXIID kStyleRegroupingIID{0xCA0E};

/// The keys that apply a style of the ordinary kind.
class IStyleShortcut : public ILXUnknown {
public:
    static constexpr LXIID kIID = kOrdinaryStyleKindIID;

    /// Without modifiers, the style has no shortcut.
    virtual VirtualKey GetShortcutKey(Modifiers* modifiers) const = 0;
};

/// A style, or a group of styles, in the tree of its table. Every UID is of the node's own database.
class IStyleGroupHierarchy : public ILXUnknown {
public:
    static constexpr LXIID kIID{0xCA0B};

    enum NodeType : int32 { kNoNode = 0, kRootNode = 1, kStyleNode = 2, kGroupNode = 3 };

    virtual NodeType GetNodeType() const = 0;
    /// With withGroups, the names of the groups around it come first, each followed by a colon.
    virtual LXString GetName(bool16 withGroups = false) const = 0;
    virtual int32 GetChildCount() const = 0;
    virtual UID GetChildUID(int32 index) const = 0;
    /// The nodes inside it, at any depth and in tree order, that have the interface.
    virtual UIDList GetDescendants(LXIID kind) const = 0;
    /// The style of that name among its own children, or kInvalidUID.
    virtual UID FindStyle(const LXString& name) const = 0;
};

/// The styles of one kind. A workspace has each table under an interface ID of its own, the table's protocol.
class IStyleNameTable : public ILXUnknown {
public:
    virtual int32 GetNumStyles() const = 0;
    virtual UID GetNthStyle(int32 index) const = 0;
    /// By its name with its groups; kInvalidUID when there is none.
    virtual UID FindStyle(const LXString& name) const = 0;
};

/// The table of a protocol whose styles are grouped.
class IStyleGroupManager : public IStyleNameTable {
public:
    virtual IStyleGroupHierarchy* GetRootHierarchy() const = 0;
    /// The table's first style, on which all others are based.
    virtual UID GetRootStyleUID() const = 0;
};

class IStyleUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0xCA11};

    /// Whether the tables of the protocol are IStyleGroupManagers.
    virtual bool16 IsGrouped(LXIID protocol) const = 0;
    /// The name under which a list without levels shows the style; empty for one that is not to be listed.
    virtual LXString GetListName(const IStyleGroupHierarchy* style) const = 0;
    /// The name that finds the style in the table of that protocol.
    virtual LXString GetFullName(const UIDRef& style, LXIID protocol) const = 0;
};
