#pragma once

#include "platform/host/DataBase.h"
#include "platform/host/text/StoryView.h"
#include "platform/host/text/TextTargetUtils.h"

namespace standin {

/// Knows the story that typing goes to; tells no mode of presentation from another.
class TextTargetUtils : public CLXUnknown<ITextTargetUtils> {
public:
    using CLXUnknown::CLXUnknown;

    bool16 InGalleyOrStory(IDocumentPresentation*) const override { return false; }
    bool16 InGalley(IDocumentPresentation*) const override { return false; }
    bool16 InStory(IDocumentPresentation*) const override { return false; }
    bool16 InLayoutMode(IDocumentPresentation*) const override { return true; }

    void SetTargetStory(IControlView*, IDocumentPresentation*, IDataBase* dataBase, UID story, int32,
                        int32) override
    {
        targetStory = {dataBase, story};
    }

    /// The range of the active selection's text.
    void GetTargetRange(int32* start, int32* end, IControlView* view, int32 flags) const override;
    int32 GetStoryIndex(const ITextLines* lines, const ITextModel* model) const override;

    UIDRef targetStory;
};

/// The window's input-method context. Text that it has composed is handed over with the next key that goes
/// down.
class IMEContext : public CLXUnknown<IIMEContext> {
public:
    using CLXUnknown::CLXUnknown;

    void Activate() override { fIsActive = true; }
    void Deactivate() override { fIsActive = false; }
    bool16 IsActive() const override { return fIsActive; }

    /// What the user has composed, for the handler that has key focus to take.
    void Commit(const WideString& text) { fCommitted.Append(text); }
    WideString TakeCommitted() { return std::exchange(fCommitted, {}); }

private:
    bool16 fIsActive = false;
    WideString fCommitted;
};

void InstallTextUtils();

} // namespace standin
