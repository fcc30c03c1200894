#pragma once

#include "platform/host/Cursors.h"

// The host's cursors over a layout.

inline constexpr CursorID kGrabContentCursorID = 0x10E;
inline constexpr CursorID kSelectionCursorID = 0x10F;
inline constexpr CursorID kMoveCopyCursorID = 0x113;
/// Of moving items, and of a press that has been held.
inline constexpr CursorID kMoveCursorID = 0x114;
inline constexpr CursorID kResizeVerticalCursorID = 0x115;
inline constexpr CursorID kResizeHorizontalCursorID = 0x116;
/// Along the diagonal from the left bottom to the right top.
inline constexpr CursorID kResizeRisingCursorID = 0x117;
inline constexpr CursorID kResizeFallingCursorID = 0x118;
/// Of a graphic that is being placed on the layout.
inline constexpr CursorID kPlaceCursorID = 0x11B;
inline constexpr CursorID kZoomInCursorID = 0x123;
inline constexpr CursorID kZoomOutCursorID = 0x124;
inline constexpr CursorID kOverItemCursorID = 0x129;
inline constexpr CursorID kDirectOverItemCursorID = 0x12A;
inline constexpr CursorID kZoomLimitCursorID = 0x12C;
inline constexpr CursorID kDirectSelectionCursorID = 0x12F;
inline constexpr CursorID kGroupSelectionCursorID = 0x130;
/// Of a tool that draws a new item.
inline constexpr CursorID kCreationCursorID = 0x135;
inline constexpr CursorID kAnchorCursorID = 0x137;
inline constexpr CursorID kDirectionPointCursorID = 0x138;
inline constexpr CursorID kSegmentCursorID = 0x139;
inline constexpr CursorID kHandCursorID = 0x172;
/// Of a graphic that is being placed, in the companion edition.
inline constexpr CursorID kCompanionPlaceCursorID = 0x179;
/// Of a graphic that would go into the frame or cell under the pointer.
inline constexpr CursorID kPlaceIntoCursorID = 0x17B;
inline constexpr CursorID kAdornmentCursorID = 0x186;
inline constexpr CursorID kPathTextStartCursorID = 0x187;
inline constexpr CursorID kPathTextEndCursorID = 0x188;
inline constexpr CursorID kPathTextMiddleCursorID = 0x189;
inline constexpr CursorID kLockedItemCursorID = 0x1E3;
/// In a view that shows the document as it will be printed, where a click turns the page.
inline constexpr CursorID kNextPageCursorID = 0x1E7;
inline constexpr CursorID kPreviousPageCursorID = 0x1E8;
// Those of a move that copies and of a move, once the items have snapped.
inline constexpr CursorID kMoveCopySnappedCursorID = 0x149B;
inline constexpr CursorID kMoveSnappedCursorID = 0x149C;
/// That of a drawing tool, once its point has snapped.
inline constexpr CursorID kSnappedCreationCursorID = 0x14BD;
