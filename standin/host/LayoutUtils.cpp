#include "standin/host/LayoutUtils.h"

#include "standin/host/Session.h"

namespace standin {

void InstallLayoutUtils()
{
    DefineBoss(kUtilsBoss).With<LayoutUtils>();
}

} // namespace standin
