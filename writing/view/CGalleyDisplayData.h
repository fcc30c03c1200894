#pragma once

#include "core/plugin/Export.h"
#include "platform/host/text/GalleyData.h"

/// How a galley view shows its story: its font size, and whether the layout rulers show. It shows none of the
/// dividers, icons and runs that other story views may show, and it is never a view for print or export.
class GIZMOTRAY_EXPORT CGalleyDisplayData : public CLXUnknown<IGalleyDisplayData> {
public:
    using CLXUnknown::CLXUnknown;

    /// The size is kept as it is; the change is not one that can be undone.
    void SetFontDisplaySize(LXReal size, Undoability undoability) override;
    LXReal GetFontDisplaySize(IDataBase* dataBase) const override;
    /// A tenth of the display size above it.
    LXReal GetLeading(IDataBase* dataBase) const override;
    void SetLayoutRulersOn(bool16 on) override { fLayoutRulersOn = on; }
    bool16 GetLayoutRulersOn() const override { return fLayoutRulersOn; }
    void SetFirstOverflowLine(int32 line) override { fFirstOverflowLine = line; }
    /// -1 while no line is overset.
    int32 GetFirstOverflowLine() const override { return fFirstOverflowLine; }
    void SetIsPrintOrPDFExportView(bool16) override {}
    void SetOversetDisplayType(int32) override {}
    int32 GetViewWindowType() const override { return kGalleyWindowType; }
    bool16 DisplaysScrivelStoryList() const override { return false; }
    bool16 ShowsFrameDividers() const override { return false; }
    bool16 ShowsOwnedItemIcons() const override { return false; }
    bool16 ShowsPrimaryStoryThreadText() const override { return false; }
    bool16 ShowsSecondaryTextThreadRuns() const override { return false; }
    bool16 ShowsStoryDividers() const override { return false; }
    bool16 ShowsTextStyleRuns() const override { return false; }
    bool16 IsPrintOrPDFExportView() const override { return false; }
    int32 GetOversetDisplayType() const override { return 0; }

private:
    static constexpr int32 kGalleyWindowType = 1;

    LXReal fFontDisplaySize = 12;
    int32 fFirstOverflowLine = -1;
    int32 fReservedCount = 5;
    bool16 fLayoutRulersOn = true;
};
