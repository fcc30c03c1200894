#pragma once

#include "core/plugin/Export.h"
#include "platform/host/tracking/TrackerData.h"

/// Carries the items and the handle that was hit from a handle shape to the tracker on the same boss.
/// It owns its list; a copy has a list of its own.
class GIZMOTRAY_EXPORT CResizeTrackerData : public CLXUnknown<IResizeTrackerData> {
public:
    explicit CResizeTrackerData(ILXUnknown* boss);
    CResizeTrackerData(const CResizeTrackerData& other);
    CResizeTrackerData& operator=(const CResizeTrackerData& other);

    /// The list may be the one that it holds already.
    void Set(UIDList* items, const PointSelector& handle, bool16 hideOriginal) override;
    UIDList* GetItemList() const override { return fItemList.get(); }
    const PointSelector& GetHandleID() const override { return fHandle; }
    bool16 GetHideOriginal() const override { return fHideOriginal; }
    virtual ~CResizeTrackerData() = default;

private:
    std::unique_ptr<UIDList> fItemList;
    PointSelector fHandle;
    bool16 fHideOriginal = true;
};
