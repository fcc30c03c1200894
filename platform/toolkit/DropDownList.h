#pragma once

#include "platform/host/R8Vector.h"
#include "platform/host/Strings.h"
#include "platform/host/Unknown.h"

/// The selection of a drop-down list is final. Announced on the protocol IStringListControlData::kIID; by a
/// list whose rows are widgets, on IPanelControlData::kIID.
inline constexpr ClassID kDropDownSelectionMsg{0x775};

/// Selects among the rows of a drop-down list: its strings or, when it has none, the children of its panel.
class IDropDownListController : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x636};
    static constexpr int32 kNoSelection = -1;

    /// An index that names no row selects nothing.
    virtual void Select(int32 index, bool16 invalidate = true, bool16 notify = true) = 0;
    virtual int32 GetSelected() const = 0;
    /// The user cannot choose a disabled row.
    virtual void DisableRow(int32 index, bool16 invalidate = true, bool16 notify = true) = 0;
    virtual bool16 IsRowEnabled(int32 index) const = 0;
    /// Whether the list is open. One that opens only for the length of a call never is.
    virtual bool16 IsDroppedDown() const { return false; }

    void Deselect(bool16 invalidate = true, bool16 notify = true) { Select(kNoSelection, invalidate, notify); }
};

/// The strings that a drop-down list offers. A search that finds nothing answers kNotFound.
class IStringListControlData : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x637};
    static constexpr int32 kAppend = -2;

    /// Inserts before the index, or appends when the index names no string.
    virtual void AddString(const LXString& text, int32 index = kAppend, bool16 invalidate = true,
                           bool16 notify = true) = 0;
    virtual void RemoveString(int32 index, bool16 invalidate = true, bool16 notify = true) = 0;
    virtual void Clear(bool16 invalidate = true, bool16 notify = true) = 0;

    virtual int32 Length() const = 0;
    /// Empty for an index outside the list.
    virtual LXString GetString(int32 index) const = 0;
    virtual int32 GetIndex(const LXString& text, bool16 skipDisabled = false) const = 0;
    /// The first string, at or after an index, that starts with the prefix in any case of letters.
    virtual int32 GetIndexStartingWith(const LXString& prefix, int32 from, bool16 skipDisabled) const = 0;
};

/// A widget, such as a combo box, that keeps an edit box and a list in step.
class ITypeAheadOwner : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x65B};

    /// While this is off, a change of the list's selection is not taken for the user's final choice.
    virtual void SetFollowsSelection(bool16 follow) = 0;
};

/// Marks a widget whose own text and selection stand in for those of a type-ahead edit box inside it.
inline constexpr LXIID kEnclosingTextMarkerIID{0x6BE};
