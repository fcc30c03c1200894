/*
 * Supplies the fallback cursor, which ignores view, pointer and keys alike.
 */
#include "tools/pointer/CCursorProvider.h"

CursorSpec CCursorProvider::GetCursor(IControlView*, POINT, ICursorMgr::eCursorModifierState)
{
    return {kDefaultCursorID};
}

CCursorRegion::~CCursorRegion() = default;
