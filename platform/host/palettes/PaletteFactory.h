#pragma once

#include "platform/host/Unknown.h"
#include "platform/palette/PaletteRef.h"

/// The service whose providers carry an IPaletteFactory.
inline constexpr ServiceID kPaletteFactoryService{0x113};

/// What a factory needs to know besides the parent.
struct PaletteCreationRecord {
    PaletteRefType type = kNoPaletteType;
    /// A PaletteRefUtils::TabPaneMode for a tab pane, and a PaletteRefUtils::DockLocation for a dock.
    int32 parameter = 0;
};

/// Makes objects of the palette system. The boss of one that writes their XML also has an IXMLGenerator.
class IPaletteFactory : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x187};

    virtual bool16 CanCreate(PaletteRefType type) const = 0;
    virtual bool16 CanWriteXML(PaletteRefType type) const = 0;
    /// The empty reference when it fails. The record may be null.
    virtual PaletteRef CreatePalette(PaletteRefType type, const PaletteRef& parent,
                                     const PaletteCreationRecord* record) = 0;
};

/// Announced on the application's subject when all palettes have been shown or hidden.
inline constexpr ClassID kPalettesVisibilityChangedMsg{0x16478};

/// The user's choices about the looks of the application.
class IUserInterfacePreferences {
public:
    enum ToolboxState : int32 { kSingleColumn = 0, kDoubleColumn = 1, kSingleRow = 2 };
};
