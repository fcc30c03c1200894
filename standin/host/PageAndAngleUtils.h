/*
 * Declares the angle and page utilities, which keep no state of their own between calls.
 */
#pragma once

#include "platform/host/PageAndAngleUtils.h"

namespace standin {

class PageAndAngleUtils : public CLXUnknown<IPageAndAngleUtils> {
public:
    using CLXUnknown::CLXUnknown;

    LXReal NormalizeAngle(LXReal degrees) const override;
    UIDRef FindPageAt(const ISpread* spread, const LXPoint& point) const override;
    LXPoint GetPageOrigin(const UIDRef& page) const override;
};

void InstallPageAndAngleUtils();

} // namespace standin
