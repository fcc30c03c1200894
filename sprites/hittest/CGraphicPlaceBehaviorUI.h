#pragma once

#include "core/plugin/Export.h"
#include "platform/host/layout/Placing.h"

/// The cursor of a graphic that is waiting to be placed in the front view. It shows whether the graphic would
/// go into the frame or the table cell under the pointer. With Option alone, and always in the companion
/// editions, it goes into a frame that already holds a graphic.
class GIZMOTRAY_EXPORT CGraphicPlaceBehaviorUI : public CLXUnknown<IPlaceBehaviorUI> {
public:
    explicit CGraphicPlaceBehaviorUI(ILXUnknown* boss);

    CursorSpec GetCursor(POINT globalPoint, ICursorMgr::eCursorModifierState modifiers) const override;
    InterfacePtr<IPlaceBehavior> QueryPlaceBehaviorAt(const LXPoint& point) const override;
    CursorSpec GetDropCursor(POINT globalPoint, ICursorMgr::eCursorModifierState modifiers) const override;
    virtual ~CGraphicPlaceBehaviorUI() = default;

protected:
    virtual CursorSpec GetPlaceIntoCursor() const;
    virtual CursorSpec GetPlaceCursor() const;

private:
    CursorSpec CommonGetCursor(POINT globalPoint, ICursorMgr::eCursorModifierState modifiers,
                               bool16 forDrop) const;
};
