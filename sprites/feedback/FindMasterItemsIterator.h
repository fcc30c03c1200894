#pragma once

#include "core/plugin/Export.h"
#include "platform/host/layout/Drawing.h"

class ISpread;

/// Finds where items of masters show on a spread. An item that shows on two pages is found twice.
/// It owns nothing: the spread and the lists must outlive it.
class GIZMOTRAY_EXPORT FindMasterItemsIterator : public ICallback {
public:
    /// Each found item gets a matrix, which leads from its inner coordinates to the pasteboard.
    FindMasterItemsIterator(const ISpread* spread, UIDList* found, const UIDList* wanted,
                            R8Vector<LXMatrix>* matrices);

    void ExecuteCallback(const LXMatrix* matrix, ILXUnknown* item, int32 flags) override;
    /// Null outside IterateChildren.
    IDrawMgr* GetCallbackDrawManager() const override { return fDrawMgr; }
    /// Fills both lists afresh, and answers their length.
    virtual int32 IterateChildren();

private:
    const ISpread* fSpread;
    IDrawMgr* fDrawMgr = nullptr;
    UIDList* fFound;
    const UIDList* fWanted;
    R8Vector<LXMatrix>* fMatrices;
};
