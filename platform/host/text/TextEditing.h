#pragma once

#include "platform/host/DataBase.h"
#include "platform/host/Strings.h"

class ITextModel;

/// A suite of a selection: the text that typing changes.
class ITextEditTarget : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x28E};

    virtual bool16 CanEdit() const = 0;
    /// Replaces the selected text, or inserts at the caret.
    virtual ErrorCode InsertText(const WideString& text) = 0;
};

/// A suite of a selection whose text may be protected.
class ITextEditRestriction : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1912};

    virtual bool16 IsInsertRestricted(int32 flags) const = 0;
    /// Tells the user that the text cannot be changed.
    virtual void NotifyNotEditable() = 0;
};

class IEditPermissionUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x20713};

    /// Whether the user may insert into restricted text after all.
    virtual bool16 IsInsertAllowed() const = 0;
};

/// Utilities for the deleted text that tracked changes keep.
class IDeletedTextUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0xA41A};

    /// Whether views show deleted text among the rest.
    virtual bool16 IsDeletedTextShown() const = 0;
    /// The number of the change at the index, -1 for none or for an index of -1; also its record and start.
    virtual int32 GetChangeAt(const ITextModel* model, int32 index, UID* change, int32* start) const = 0;
};

/// Edits a story in a place of its own, apart from its views.
class IStoryEditor : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("IStoryEditor");

    virtual void CommitEdit() = 0;
};

class IStoryEditUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0xBB1A};

    /// The range of the story that an editor has open; (-1, -1) for none.
    virtual std::pair<int32, int32> GetEditRange() const = 0;
    virtual InterfacePtr<IStoryEditor> QueryActiveEditor() const = 0;
};

class IStoryEditPolicy : public ILXUnknown {
public:
    static constexpr LXIID kIID{0xBB17};

    enum SwitchAnswer : int32 {
        kSwitchFreely = 0,
        kSwitchKeeping = 1,
        kSwitchDiscarding = 2,
        kSwitchCommitting = 3
    };

    /// What becomes of an open edit when the user turns to another story.
    virtual SwitchAnswer CheckStorySwitch(int32 start, int32 end, int32 flags) const = 0;
};

/// Whether the session takes text that an input method has marked.
class ISessionTextCheck : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x3E01};

    virtual bool16 AcceptsText(const WideString& text, uint32 flags) const = 0;
};

/// Announced on ISessionTextCheck::kIID when what the session accepts has changed.
inline constexpr ClassID kSessionTextCheckChangedMsg{0x3ECA};
/// The flags with which a story view asks about its marked text.
inline constexpr uint32 kMarkedTextCheck = 0x40000000;

class IDocObjectUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0xBF1D};

    /// The object of the database that views of its stories follow; invalid for none.
    virtual UIDRef GetObjectRef(IDataBase* dataBase) const = 0;
};
