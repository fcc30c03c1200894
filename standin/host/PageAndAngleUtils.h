#pragma once

#include "platform/host/PageAndAngleUtils.h"

namespace standin {

class PageAndAngleUtils : public CLXUnknown<IPageAndAngleUtils> {
public:
    using CLXUnknown::CLXUnknown;

    LXReal NormalizeAngle(LXReal degrees) const override;
};

void InstallPageAndAngleUtils();

} // namespace standin
