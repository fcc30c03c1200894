/*
 * Normalizes angles and finds pages and their origins, with page bounds taken from the item bounds
 * utility.
 */
#include "standin/host/PageAndAngleUtils.h"

#include "platform/host/layout/ItemUtils.h"
#include "platform/host/layout/Spread.h"
#include "standin/host/Bosses.h"
#include "standin/host/Session.h"
#include "standin/host/layout/Layout.h"

namespace standin {

LXReal PageAndAngleUtils::NormalizeAngle(LXReal degrees) const
{
    const LXReal normal = std::remainder(degrees, 360);
    // The remainder lies between -180 and 180, and -180 becomes 180: 270 gives -90, while 540
    // gives -180 and then 180.
    return normal <= -180 ? normal + 360 : normal;
}

UIDRef PageAndAngleUtils::FindPageAt(const ISpread* spread, const LXPoint& point) const
{
    UIDRef found;
    for (const Node* page : PagesOf(As<Node>(spread))) {
        // The first page is taken regardless, so a point outside all pages gets it; of the pages
        // that contain the point, the last wins. A spread without pages gives an invalid
        // reference.
        if (!found.IsValid() ||
            UtilsBoss::QueryUtils<IItemBoundsUtils>()->GetBounds(GetUIDRef(page), {}).PointIn(point))
            found = GetUIDRef(page);
    }
    return found;
}

LXPoint PageAndAngleUtils::GetPageOrigin(const UIDRef& page) const
{
    return UtilsBoss::QueryUtils<IItemBoundsUtils>()->GetBounds(page, {}).LeftTop();
}

void InstallPageAndAngleUtils()
{
    DefineBoss(kUtilsBoss).With<PageAndAngleUtils>();
}

} // namespace standin
