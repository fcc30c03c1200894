#pragma once

#include "platform/host/Unknown.h"

/// The type of the tools that act on a press in a layout view.
inline constexpr ClassID kPointerToolType{0x1D010};

/// One tool of the tool box.
class ITool : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x12B};

    /// Of the tools of one type, one is chosen at a time.
    virtual ClassID GetToolType() const = 0;
    virtual bool16 IsSelectionTool() const = 0;
};

/// Each may answer null.
class IToolUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x19B};

    /// The chosen tool of that type.
    virtual InterfacePtr<ITool> QueryToolOfClass(ClassID toolType) const = 0;
    /// The tool of that boss class.
    virtual InterfacePtr<ITool> QueryToolByClass(ClassID bossClass) const = 0;
    /// The same, if the tool box shows it.
    virtual InterfacePtr<ITool> QueryToolInBox(ClassID bossClass) const = 0;
};
