#pragma once

#include "platform/host/Scrap.h"
#include "platform/host/Strings.h"
#include "standin/host/DataBase.h"

namespace standin {

/// Keeps data of one flavor, dragged or on the clipboard, in whatever other interfaces its boss has.
class FlavorHandler : public CLXUnknown<IDataExchangeHandler> {
public:
    FlavorHandler(ILXUnknown* boss, LXFlavor flavor) : CLXUnknown(boss), fFlavor(flavor) {}

    LXFlavor GetFlavor() const override { return fFlavor; }
    void AddFlavorsForExternalize(R8Vector<LXFlavor>& flavors) const override { flavors.push_back(fFlavor); }
    void AddFlavorsForInternalize(R8Vector<LXFlavor>& flavors) const override { flavors.push_back(fFlavor); }

private:
    LXFlavor fFlavor;
};

/// The session's clipboard. It knows only text, which it keeps in a story of its own database.
class Clipboard : public CLXUnknown<IClipboardController> {
public:
    explicit Clipboard(ILXUnknown* boss);

    /// As another application would.
    void SetText(const WideString& text);
    WideString GetText() const;

    bool16 IsReady() const override { return isReady; }
    InterfacePtr<IDataExchangeHandler> QueryHandler(LXFlavor flavor) const override;
    void SetCurrentHandler(IDataExchangeHandler* handler) override { fCurrent = Hold(handler); }
    InterfacePtr<IDataExchangeHandler> QueryCurrentHandler() const override { return fCurrent; }
    void BeginCopy() override { fCurrent = nullptr; }
    void EndCopy() override {}
    void PrepareForPaste() override {}
    InterfacePtr<IDataExchangeHandler> QueryHandlerToPaste(LXFlavor flavor) const override;

    bool isReady = true;

private:
    DataBase fDataBase;
    InterfacePtr<IDataExchangeHandler> fTextHandler;
    InterfacePtr<IDataExchangeHandler> fCurrent;
};

Clipboard* TheClipboard();

void InstallScrap();

} // namespace standin
