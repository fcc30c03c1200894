#pragma once

#include "platform/host/Types.h"
#include "platform/win32/Types.h"

/// The kinds of object in the palette system.
enum PaletteRefType : int32 {
    kNoPaletteType = 0,
    kWorkspacePaletteType = 1,
    /// Only ever asked of a factory: no handle is of this kind.
    kFloatingTabGroupContainerPaletteType = 2,
    kDockPaletteType = 3,
    kToolbarPaletteType = 4,
    kControlBarPaletteType = 5,
    kTabPanePaletteType = 6,
    kTabGroupPaletteType = 7,
    /// The palette proper: a tab that shows one panel.
    kTabPanelContainerPaletteType = 8,
    kControlBarPanePaletteType = 9,
    kApplicationContainerPaletteType = 10,
    kDocumentPaletteType = 11,
};

/// Names one object of the palette system, and owns nothing.
struct PaletteRef {
    PaletteRefType type = kNoPaletteType;
    HWND handle = nullptr;

    bool IsValid() const { return type != kNoPaletteType && handle; }
    bool operator==(const PaletteRef&) const = default;
};

/// A width and a height in whole pixels.
struct SysSize {
    int32 width = 0;
    int32 height = 0;

    bool operator==(const SysSize&) const = default;
};
