#include "standin/host/PageAndAngleUtils.h"

#include "standin/host/Bosses.h"
#include "standin/host/Session.h"

namespace standin {

LXReal PageAndAngleUtils::NormalizeAngle(LXReal degrees) const
{
    const LXReal normal = std::remainder(degrees, 360);
    return normal <= -180 ? normal + 360 : normal;
}

void InstallPageAndAngleUtils()
{
    DefineBoss(kUtilsBoss).With<PageAndAngleUtils>();
}

} // namespace standin
