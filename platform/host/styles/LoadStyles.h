#pragma once

#include "platform/host/Document.h"

// The host's parts of the load styles dialog.

inline constexpr WidgetID kCheckAllButtonID{0x213C};
inline constexpr WidgetID kUncheckAllButtonID{0x213D};
inline constexpr WidgetID kLoadStylesListID{0x2145};
inline constexpr WidgetID kClashDescriptionID{0x214A};
inline constexpr WidgetID kStyleDescriptionID{0x214B};
// These two show only while the selected row clashes.
inline constexpr WidgetID kClashHeadingID{0x214D};
inline constexpr WidgetID kClashPanelID{0x214E};

/// On the boss of the dialog's panel: what its owner asks of it, and how it ended.
class ILoadStylesData : public ILXUnknown {
public:
    static constexpr LXIID kIID{0xCA03};

    virtual IDocument* GetSourceDocument() const = 0;
    /// The tables whose items are to be listed.
    virtual R8Vector<LXIID> GetProtocols() const = 0;
    virtual void SetCheckAllState(bool16 checked, LXIID protocol) = 0;
    virtual void SetCancelled(bool16 cancelled) = 0;
};

/// On a document.
class IFrameGridStyleUse : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1B920};

    virtual bool16 IsNormalStyleUsed() const = 0;
};
