#pragma once

#include "platform/toolkit/IControlView.h"
#include "platform/toolkit/Inkrig.h"
#include "platform/toolkit/Nodes.h"

#include <boost/function.hpp>

namespace ks_utils {

using DirectDrawCallback = boost::function<bool(ksaui::ui::UI_Node*, ksaui::inkrig::Inkrig*)>;

/// Has the callback draw on the screen now, with the view's node and a canvas that is clipped to the region,
/// which is in window coordinates. What it draws lasts until that place is painted again.
void DirectDrawUsingInkrig(IControlView* view, HRGN region, const DirectDrawCallback& callback);

inline void KSFillRect(ksaui::inkrig::Inkrig* canvas, const RealRVXColor& color, const LXRect& rect)
{
    canvas->FillRect(color, rect);
}

} // namespace ks_utils
