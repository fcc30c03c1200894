/*
 * Prepares what the feedback of a drag works from: the colour in the smart guide preferences, and
 * on a tracker's boss the path and the two points of a frame.
 */
#include "sample/layout/DragFeedback.h"

#include "platform/host/Preferences.h"
#include "standin/host/swatches/Swatches.h"

using namespace standin;

SmartGuidePrefs* sample::ColorSmartGuides(const LayoutWindow& layout, const RealRVXColor& color)
{
    auto* prefs = As<SmartGuidePrefs>(QueryPreferences<ISmartGuidePrefs>(/*context=*/nullptr));
    prefs->color = NewPlainColor(GetDataBase(layout.document), color);
    return prefs;
}

void sample::DrawFrameWith(const ILXUnknown* tracker, const LXRect& frame)
{
    IPathGeometry* paths = Put<PathGeometry>(tracker);
    const int32 path = paths->AddPath();
    // Only the four corners are added. Closing the path supplies the last side, so the first
    // corner is not repeated.
    for (const LXPoint& corner : LXPolygon4{frame}.corners)
        paths->AppendPoint(path, LXPathPoint::Plain(corner));
    paths->SetPathOpen(path, false);
    Peek<IDynamicTrackerData>(tracker)->ContinueTracking(frame.LeftTop(), frame.RightBottom(),
                                                         IDynamicTrackerData::kPositionAndSizeEffect);
}
