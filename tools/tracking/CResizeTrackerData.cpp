#include "tools/tracking/CResizeTrackerData.h"

CResizeTrackerData::CResizeTrackerData(ILXUnknown* boss) : CLXUnknown(boss) {}

CResizeTrackerData::CResizeTrackerData(const CResizeTrackerData& other) : CLXUnknown(other)
{
    *this = other;
}

CResizeTrackerData& CResizeTrackerData::operator=(const CResizeTrackerData& other)
{
    CLXUnknown::operator=(other);
    fItemList = other.fItemList ? std::make_unique<UIDList>(*other.fItemList) : nullptr;
    fHandle = other.fHandle;
    fHideOriginal = other.fHideOriginal;
    return *this;
}

void CResizeTrackerData::Set(UIDList* items, const PointSelector& handle, bool16 hideOriginal)
{
    if (items != fItemList.get())
        fItemList.reset(items);
    fHandle = handle;
    fHideOriginal = hideOriginal;
}
