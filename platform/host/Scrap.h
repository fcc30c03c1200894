#pragma once

#include "platform/host/DataBase.h"
#include "platform/host/DataExchange.h"
#include "platform/host/Geometry.h"

class IControlView;

/// The session's clipboard, the scrap.
class IClipboardController : public IDataExchangeController {
public:
    static constexpr LXIID kIID = LXIID::Named("IClipboardController");

    virtual void BeginCopy() = 0;
    virtual void EndCopy() = 0;
    /// Takes in what other applications have put on the system's clipboard.
    virtual void PrepareForPaste() = 0;
    /// A handler that can give what is on the clipboard in that flavor, or null.
    virtual InterfacePtr<IDataExchangeHandler> QueryHandlerToPaste(LXFlavor flavor) const = 0;
};

/// The story in which the handler of text keeps it.
class IScrapData : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x227};

    /// Empties the story for new text.
    virtual void Prepare() = 0;
    virtual UIDRef GetStoryRef() const = 0;
};

/// On the workspace of the scrap's database: drops the styles and the like that earlier copies brought along.
class IScrapReset : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x244};

    virtual void Reset(int32 options = 0) = 0;
};

/// What the Edit menu does to a selection. The view and the point say where a paste is aimed.
class IScrapSuite : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x116};

    virtual bool16 CanClear() const = 0;
    virtual bool16 CanCopy(IClipboardController* clipboard) const = 0;
    virtual bool16 CanCut(IClipboardController* clipboard) const = 0;
    virtual bool16 CanPaste(IClipboardController* clipboard) const = 0;
    virtual bool16 CanPasteInside(IClipboardController* clipboard, IControlView* view = nullptr,
                                  const LXPoint& point = kInvalidPoint) const = 0;
    virtual bool16 CanDuplicate() const = 0;
    virtual bool16 CanDeselectAll() const = 0;
    virtual bool16 CanSelectionBeCopied() const = 0;
    virtual bool16 CanSelectionAcceptPaste() const = 0;
    virtual bool16 CanSelectionAcceptPasteInside() const = 0;
    virtual bool16 CanPasteInsideAtPoint(IControlView* view, const LXPoint& point) const = 0;

    virtual void BuildFlavorListForExternalize(IDataExchangeController* controller,
                                               R8Vector<LXFlavor>& flavors) const = 0;
    virtual void BuildFlavorListForInternalize(IDataExchangeController* controller,
                                               R8Vector<LXFlavor>& flavors) const = 0;

    virtual ErrorCode Clear() = 0;
    virtual ErrorCode Copy(IClipboardController* clipboard) = 0;
    virtual ErrorCode Cut(IClipboardController* clipboard) = 0;
    virtual ErrorCode Paste(IClipboardController* clipboard, IControlView* view = nullptr,
                            bool16 inPlace = false) = 0;
    virtual ErrorCode PasteInside(IClipboardController* clipboard, IControlView* view = nullptr,
                                  const LXPoint& point = kInvalidPoint) = 0;
    virtual ErrorCode DeselectAll() = 0;
    virtual ErrorCode Duplicate() = 0;

    // The exchange itself, for any controller.
    virtual ErrorCode CopyToScrap(IDataExchangeController* controller) = 0;
    virtual ErrorCode PasteFromScrap(IDataExchangeController* controller, IControlView* view,
                                     bool16 inPlace) = 0;
    virtual ErrorCode PasteInsideFromScrap(IDataExchangeController* controller, IControlView* view,
                                           const LXPoint& point) = 0;
};
