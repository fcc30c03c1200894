#pragma once

#include "platform/toolkit/DirectDrawing.h"

// What the list and tree targets share. The widget is any interface of the boss that has the view.

/// Has the callback draw in an area of the widget's view, and answers that area in window coordinates.
RECT DrawDropLine(const ILXUnknown* widget, const LXRect& area, const ks_utils::DirectDrawCallback& draw);
/// Fills the line in the colour that stands out against the interface.
void FillDropLine(ksaui::inkrig::Inkrig* canvas, const LXRect& line);
/// Repaints an area that DrawDropLine answered, and forgets it.
void EraseDropLine(const ILXUnknown* widget, RECT& area);

/// Whether the point is on the widget, or in the scroll zone just above or below it.
bool IsWithinScrollZones(const ILXUnknown* widget, const POINT& windowPoint);
