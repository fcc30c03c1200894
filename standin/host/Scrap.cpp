/*
 * Keeps clipboard text in a story and hands it out through a data exchange handler. Setting text
 * empties the story, fills it and makes its handler the current one, which is what pasting and
 * GetText go by.
 */
#include "standin/host/Scrap.h"

#include "standin/host/Bosses.h"
#include "standin/host/Session.h"
#include "standin/host/text/Story.h"

namespace standin {
namespace {

constexpr ClassID kTextHandlerBoss = ClassID::Named("TextHandlerBoss");

struct ScrapData : CLXUnknown<IScrapData> {
    using CLXUnknown::CLXUnknown;

    void Prepare() override { story->Clear(); }
    UIDRef GetStoryRef() const override { return GetUIDRef(story); }

    InterfacePtr<Story> story = CreateObject<Story>(GetDataBase(this), kStoryBoss);
};

} // namespace

// The handler is created in fDataBase, which must therefore stay declared before it.
Clipboard::Clipboard(ILXUnknown* boss)
    : CLXUnknown(boss), fTextHandler(CreateObject<IDataExchangeHandler>(&fDataBase, kTextHandlerBoss))
{
}

void Clipboard::SetText(const WideString& text)
{
    auto* data = As<ScrapData>(fTextHandler);
    data->Prepare();
    data->story->Insert(0, text);
    fCurrent = fTextHandler;
}

WideString Clipboard::GetText() const
{
    const auto* data = As<ScrapData>(fCurrent);
    // Leaves out the story's last character: at a length of 4, the range is 0 to 3. A current
    // handler without ScrapData gives an empty string.
    return data ? data->story->GetText({0, data->story->GetLength() - 1}) : WideString{};
}

InterfacePtr<IDataExchangeHandler> Clipboard::QueryHandler(LXFlavor flavor) const
{
    // Goes by flavor alone, even while nothing is on the clipboard; QueryHandlerToPaste needs a
    // current handler as well.
    return flavor == kLXTextFlavor ? fTextHandler : nullptr;
}

InterfacePtr<IDataExchangeHandler> Clipboard::QueryHandlerToPaste(LXFlavor flavor) const
{
    return fCurrent && fCurrent->GetFlavor() == flavor ? fCurrent : nullptr;
}

Clipboard* TheClipboard()
{
    return As<Clipboard>(Session());
}

void InstallScrap()
{
    DefineBoss(kTextHandlerBoss)
        .With<FlavorHandler>(IDataExchangeHandler::kIID, kLXTextFlavor)
        .With<ScrapData>();
    DefineBoss(kSessionBoss).With<Clipboard>();
}

} // namespace standin
