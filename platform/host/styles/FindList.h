#pragma once

#include "platform/host/R8Vector.h"
#include "platform/host/Strings.h"
#include "platform/host/Unknown.h"

#include <array>
#include <list>

/// One item that the quick-apply list can offer.
class QuickApplyFindListNode {
public:
    /// An item of this kind comes before equally named ones of other kinds.
    static constexpr int32 kLeadingKind = 0x1F3CD;

    QuickApplyFindListNode() = default;
    QuickApplyFindListNode(const LXString& name, int32 kind) : name(name), kind(kind) {}
    QuickApplyFindListNode(const QuickApplyFindListNode&) = default;
    QuickApplyFindListNode(QuickApplyFindListNode&&) = default;
    QuickApplyFindListNode& operator=(const QuickApplyFindListNode&) = default;
    QuickApplyFindListNode& operator=(QuickApplyFindListNode&&) = default;
    virtual ~QuickApplyFindListNode() = default;

    LXString name;
    int32 kind = 0;
    /// For whoever supplies the item.
    std::array<int32, 4> details{};
};

using FindListNodes = R8Vector<QuickApplyFindListNode>;
using FindListKinds = std::list<uint32>;

/// All items of a find list, and those that match what the user has typed. It owns the lists that it is given.
class IGenericFindListData : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("IGenericFindListData");

    virtual void SetMasterList(FindListNodes* items) = 0;
    virtual FindListNodes* GetMasterList() = 0;
    virtual void SetList(FindListNodes* matches) = 0;
    /// Good until the next search.
    virtual FindListNodes* GetList() = 0;
    /// With kinds that are null or empty, items of every kind are offered.
    virtual void SearchAndSort(const LXString& text, const FindListKinds* kinds) = 0;
    virtual int32 GetRootID() const = 0;
};

/// The data of the quick-apply list.
class IKillerFindListData : public IGenericFindListData {
public:
    virtual void SelectFirstItem(bool16 select) = 0;
    virtual void SetApplySelectedItem(bool16 apply) = 0;
    virtual bool16 GetApplySelectedItem() const = 0;
};
