#pragma once

#include "core/plugin/Export.h"
#include "platform/host/Scrap.h"
#include "platform/host/Strings.h"

#include <memory>

/// Cut, copy, paste and clear for the text selected in an edit box, whose boss has its IEditBoxAttributes and
/// ITextControlData. Only plain text is exchanged. The actions trust that the matching test has been asked:
/// they don't look at the read-only flag. What they change is an entry that the user has yet to finish.
class GIZMOTRAY_EXPORT EditboxScrapSuite : public CLXUnknown<IScrapSuite> {
public:
    using CLXUnknown::CLXUnknown;

    bool16 CanClear() const override;
    bool16 CanCopy(IClipboardController* clipboard) const override;
    bool16 CanCut(IClipboardController* clipboard) const override;
    bool16 CanPaste(IClipboardController* clipboard) const override;
    bool16 CanPasteInside(IClipboardController* clipboard, IControlView* view = nullptr,
                          const LXPoint& point = kInvalidPoint) const override;
    bool16 CanDuplicate() const override { return false; }
    bool16 CanDeselectAll() const override;
    bool16 CanSelectionBeCopied() const override;
    bool16 CanSelectionAcceptPaste() const override;
    bool16 CanSelectionAcceptPasteInside() const override { return false; }
    bool16 CanPasteInsideAtPoint(IControlView*, const LXPoint&) const override { return false; }

    void BuildFlavorListForExternalize(IDataExchangeController* controller,
                                       R8Vector<LXFlavor>& flavors) const override;
    void BuildFlavorListForInternalize(IDataExchangeController* controller,
                                       R8Vector<LXFlavor>& flavors) const override;

    ErrorCode Clear() override;
    ErrorCode Copy(IClipboardController* clipboard) override;
    /// The text stays when it could not be copied.
    ErrorCode Cut(IClipboardController* clipboard) override;
    /// Pastes as much as the box has room for, and gives it key focus. Nothing to paste is no failure.
    ErrorCode Paste(IClipboardController* clipboard, IControlView* view = nullptr,
                    bool16 inPlace = false) override;
    ErrorCode PasteInside(IClipboardController*, IControlView*, const LXPoint&) override { return kFailure; }
    ErrorCode DeselectAll() override;
    ErrorCode Duplicate() override { return kFailure; }

    ErrorCode CopyToScrap(IDataExchangeController* controller) override;
    ErrorCode PasteFromScrap(IDataExchangeController* controller, IControlView* view, bool16 inPlace) override;
    ErrorCode PasteInsideFromScrap(IDataExchangeController*, IControlView*, const LXPoint&) override
    {
        return kFailure;
    }

protected:
    /// What the box gets for so many UTF-16 units of the scrap. One paste may call it for several pieces.
    virtual std::unique_ptr<LXString> CreateStringForPaste(const char16_t* units, int32 count);
    /// What the scrap gets for the selected text.
    virtual std::unique_ptr<WideString> CreateStringForCopy(const LXString& selected);

private:
    ErrorCode WriteScrap(IDataExchangeHandler* handler, const LXString& text);
    LXString ReadScrap(IDataExchangeHandler* handler, int32 room);
};
