#pragma once

#include "core/plugin/Export.h"
#include "platform/toolkit/ListBox.h"

// The items of a list box. With either kind, an index that names no item changes nothing and reads as empty.
// Every change ends in NotifyOfChange, which is silent while the list's drawing is muted.

/// Strings, each with an item ID that it keeps through Replace and that is never given out again.
class GIZMOTRAY_EXPORT StringListBoxControlData : public CLXUnknown<IStringListBoxControlData> {
public:
    explicit StringListBoxControlData(ILXUnknown* boss);

    void Remove(int32 index, bool16 invalidate = true, bool16 notify = true) override;
    void Clear(bool16 invalidate = true, bool16 notify = true) override;
    int32 Length() const override { return LengthOf(fStrings); }
    void Refresh() const override;
    void Synchronize(HWND) const override {}
    /// Appends them all as one change.
    void Add(const R8Vector<LXString>& strings, bool16 invalidate = true, bool16 notify = true) override;
    void Add(const LXString& string, int32 index = kEnd, bool16 invalidate = true,
             bool16 notify = true) override;
    void Replace(const LXString& string, int32 index, bool16 invalidate = true, bool16 notify = true) override;
    LXString operator[](int32 index) const override;
    int32 GetIDAt(int32 index) const override;
    virtual ~StringListBoxControlData() = default;

protected:
    virtual void NotifyOfChange(bool16 invalidate, bool16 notify, ClassID message);

private:
    R8Vector<LXString> fStrings;
    R8Vector<int32> fIDs;
    int32 fNextID = 0;
};

/// Widgets, which the list owns from Add until it deletes them. The row widgets only show them.
class GIZMOTRAY_EXPORT ViewListBoxControlData : public CLXUnknown<IViewListBoxControlData> {
public:
    explicit ViewListBoxControlData(ILXUnknown* boss);
    ViewListBoxControlData(const ViewListBoxControlData&) = delete;
    ViewListBoxControlData& operator=(const ViewListBoxControlData&) = delete;

    void Remove(int32 index, bool16 invalidate = true, bool16 notify = true) override;
    void Clear(bool16 invalidate = true, bool16 notify = true) override;
    int32 Length() const override { return LengthOf(fViews); }
    void Refresh() const override;
    void Synchronize(HWND) const override {}
    /// Appends them all as one change.
    void Add(const R8Vector<IControlView*>& views, bool16 invalidate = true, bool16 notify = true) override;
    void Add(IControlView* view, int32 index = kEnd, bool16 invalidate = true, bool16 notify = true) override;
    void Replace(InterfacePtr<IControlView> view, int32 index, bool16 invalidate = true,
                 bool16 notify = true) override;
    IControlView* operator[](int32 index) const override;
    virtual ~ViewListBoxControlData();

protected:
    virtual void NotifyOfChange(bool16 invalidate, bool16 notify, ClassID message);

private:
    void ReleaseAndDeleteView(int32 index);
    void ReleaseAndDeleteAllViews();

    R8Vector<InterfacePtr<IControlView>> fViews;
};
