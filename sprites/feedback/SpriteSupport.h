#pragma once

#include "platform/host/layout/DrawingHooks.h"
#include "platform/host/layout/SmartGuides.h"
#include "platform/host/layout/Spread.h"
#include "sprites/DeviceSpace.h"

// What the sources of the sprites share. None of it is exported.

inline LXMatrix OrIdentity(const LXMatrix* matrix)
{
    return matrix ? *matrix : LXMatrix{};
}

/// The layout view in front. May be null.
InterfacePtr<IControlView> QueryFrontView();
bool IsFrontView(const IControlView* view);
/// May be null, as the view may.
IDocument* DocumentShownIn(const IControlView* view);
/// The view's own, or that of a widget around it, or else the same of the front view; or null.
InterfacePtr<IViewDrawHelper> QueryViewDrawHelper(const IControlView* view);

/// Holds a draw helper's bracket open. Without a helper it does nothing.
class DrawBracket {
public:
    DrawBracket(InterfacePtr<IViewDrawHelper> helper, IPortExtension* port);
    DrawBracket(const DrawBracket&) = delete;
    DrawBracket& operator=(const DrawBracket&) = delete;
    ~DrawBracket();

private:
    InterfacePtr<IViewDrawHelper> fHelper;
    IPortExtension* fPort;
};

/// Keeps a port in exclusive-or mode, if a sprite's flags ask for that.
class XorScope {
public:
    XorScope(IPortExtension* port, int32 flags);
    XorScope(const XorScope&) = delete;
    XorScope& operator=(const XorScope&) = delete;
    ~XorScope();

private:
    IPortExtension* fPort;
};

/// The colour of a layer; nothing when the database has no such layer.
std::optional<RealRVXColor> LayerColorOf(IDataBase* dataBase, UID layer);
/// Leaves the port's colour alone when the reference is invalid.
void UseColor(IGraphicsPort* port, const UIDRef& color);
void AddLine(IGraphicsPort* port, const LXPoint& from, const LXPoint& to);
/// Adds a line with an open arrowhead at each end to the port's path.
void DrawSpacingArrow(IGraphicsPort* port, const LXPoint& from, const LXPoint& to);

LXReal Distance(const LXPoint& a, const LXPoint& b);
/// A vector of length 1; nothing when the points are the same.
std::optional<LXPoint> DirectionBetween(const LXPoint& from, const LXPoint& to);

constexpr LXPoint Perpendicular(const LXPoint& vector)
{
    return {-vector.y, vector.x};
}

/// Null for an item that is on none.
InterfacePtr<ISpread> QuerySpreadOf(const UIDRef& item);
bool IsMaster(const ISpread* spread);
/// The spread whose guides a show with that point and those flags draws. May be null.
InterfacePtr<ISpread> QueryGuideSpread(const IControlView* view, const LXPoint& point, int32 flags);
/// May be null, as the spread may.
InterfacePtr<ISmartGuideData> QuerySmartGuideData(const ISpread* spread);
/// The session's. May be null.
InterfacePtr<ISmartGuidePrefs> QuerySmartGuidePrefs();

/// How far beside the spaced items their markers reach, in device units.
inline constexpr LXReal kSpacingLaneWidth = 15;
