#pragma once

#include "platform/host/DataHolders.h"
#include "platform/host/Geometry.h"

class IGraphicsPort;

inline constexpr ClassID kColorSwatchBoss{0x1F05};
inline constexpr ClassID kGradientSwatchBoss{0x5503};
inline constexpr ClassID kSwatchGroupBoss{0x1F39};

/// kInvalidClass for a swatch that is null, or gone.
inline ClassID ClassOfSwatch(const UIDRef& swatch)
{
    return swatch.IsValid() ? swatch.dataBase->GetClass(swatch.uid) : kInvalidClass;
}

/// Adds the colour of its IColorData to the list that its IUIDData names, and lists the new swatch.
inline constexpr ClassID kNewColorCommand{0x1F0C};
/// These two bracket changes to the swatches that a widget makes for its own purposes.
inline constexpr ClassID kBeginWidgetChangesCommand{0x635};
inline constexpr ClassID kEndWidgetChangesCommand{0x636};

/// What every swatch has, be it a colour or a gradient.
class IRenderingObjectData : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x14C};

    virtual const LXString& GetName() const = 0;
    virtual bool16 CanEdit() const = 0;
    /// Makes the port paint with the swatch, spread over the area.
    virtual void SetPaint(IGraphicsPort* port, const LXRect& area) const = 0;
};

/// On a workspace's subject; the lazy data lists swatches by UID.
inline constexpr LXIID kSwatchChangeProtocol = IRenderingObjectData::kIID;

class ISwatchKind : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1F0E};

    /// Takes the place of every block, whatever its rendering class.
    static constexpr int32 kCoversAllBlocks = 3;
    /// A swatch of this kind is the host's own business: panels neither follow it nor take it in a drop.
    static constexpr int32 kInternal = 5;

    virtual int32 GetKind() const = 0;
};

inline bool IsInternalSwatch(const UIDRef& swatch)
{
    const auto kind = Instantiate<ISwatchKind>(swatch);
    return kind && kind->GetKind() == ISwatchKind::kInternal;
}

class ISwatchKindUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x16107};

    /// Null for a swatch without a kind.
    virtual InterfacePtr<ISwatchKind> QueryKind(const UIDRef& swatch) const = 0;
};

/// On a swatch: paints the selection with it.
class ISwatchAttributeApplier : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1FD};

    virtual void Apply(UID previousSwatch, bool16 toText, bool16 isRepeat) = 0;
};

/// The swatches of a document or of the application.
class ISwatchList : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1F02};

    virtual int32 Length() const = 0;
    virtual UIDRef GetNthSwatch(int32 index) const = 0;
    virtual bool16 Contains(UID swatch) const = 0;

    /// The special swatch that paints nothing, and has no colour.
    virtual UID GetNoneSwatch() const = 0;
    /// The fixed swatch that stands for the paper.
    virtual UID GetPaperSwatch() const = 0;
    virtual UID GetDefaultSwatch() const = 0;
};

using ISwatchGroupName = IValueHolder<LXString, 0x1F2B>;

class ISwatchGroupMembers : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1F2C};

    virtual int16 GetMemberCount() const = 0;
    virtual UIDRef GetNthMember(int32 index) const = 0;
};

/// The groups of a swatch list. The first holds the swatches that the user has put in no group.
class ISwatchGroupManager : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("ISwatchGroupManager");

    virtual int32 GetGroupCount() const = 0;
    virtual UIDRef GetNthGroup(int32 index) const = 0;
};

class ISwatchGroupUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1F2F};

    virtual bool16 IsGroup(const UIDRef& object) const = 0;
    virtual InterfacePtr<ISwatchGroupManager> QueryGroupManager(IDataBase* dataBase) const = 0;
};

/// Whatever adds a swatch does so by a command.
class ISwatchUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x16108};

    enum MatchKind : int32 {
        kSameSwatch = 0,
        kNoMatch = 1,
        kNameIsTaken = 2,
        kIncompatible = 3,
        kNoMatchForUnnamed = 4,
        kNeedsResolving = 5,
    };

    struct Match {
        MatchKind kind = kNoMatch;
        UIDRef swatch{};
        /// Means something only to ResolveMatch.
        int32 detail = 0;
    };

    enum CopyMode : int32 { kKeepName = 1, kMakeNameUnique = 2 };

    /// For null, the list that the user is working with.
    virtual InterfacePtr<ISwatchList> QuerySwatchList(IDataBase* dataBase) const = 0;
    virtual bool16 IsNamedSwatch(const UIDRef& swatch) const = 0;
    /// The list's swatches of the kind kInternal, in order.
    virtual UIDList GetInternalSwatches(const ISwatchList* list) const = 0;
    /// The colours and gradients without a name in the list that QuerySwatchList answers.
    virtual UIDList GetUnnamedSwatches(IDataBase* dataBase) const = 0;

    // Each answers the copy in the workspace's list; an invalid one when it fails.
    virtual UIDRef CopyColor(const UIDRef& color, ILXUnknown* workspace) = 0;
    virtual UIDRef CopyGradient(const UIDRef& gradient, ILXUnknown* workspace) = 0;
    /// Answers the copies. An empty name stands for each swatch's own.
    virtual UIDList CopySwatches(const UIDList& swatches, ISwatchList* list, CopyMode mode,
                                 const LXString& name, bool16 asUnnamed) = 0;

    virtual Match FindEquivalent(const UIDRef& swatch, const ISwatchList* list) const = 0;
    virtual UID ResolveMatch(const UIDRef& swatch, ISwatchList* list, const Match& match) = 0;
};
