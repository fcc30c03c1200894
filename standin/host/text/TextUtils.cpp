#include "standin/host/text/TextUtils.h"

#include "platform/host/LineBreaking.h"
#include "platform/host/TextLines.h"
#include "platform/host/selection/SelectionUtils.h"
#include "platform/host/text/TextEditing.h"
#include "platform/host/text/TextSelection.h"
#include "standin/host/Bosses.h"
#include "standin/host/Host.h"
#include "standin/host/Session.h"
#include "standin/host/text/Story.h"
#include "standin/host/text/TextSelection.h"

#include <unicode/brkiter.h>

namespace standin {

namespace {

class TextUtils : public CLXUnknown<ITextUtils> {
public:
    explicit TextUtils(ILXUnknown* boss) : CLXUnknown(boss)
    {
        UErrorCode status = U_ZERO_ERROR;
        fBreaks.reset(icu::BreakIterator::createLineInstance(icu::Locale::getEnglish(), status));
        Require(U_SUCCESS(status), "ICU has its rules for breaking lines");
    }

    bool16 MayEndLineAfter(const WideString& text, int32 position) const override
    {
        // The same text is asked about again and again.
        if (text.Units() != std::u16string_view(fText.getBuffer(), fText.length())) {
            fText.setTo(text.Units().data(), text.UTF16Length());
            fBreaks->setText(fText);
        }
        return fBreaks->isBoundary(text.CodePointIndexToUTF16Index(position + 1));
    }

private:
    mutable icu::UnicodeString fText;
    std::unique_ptr<icu::BreakIterator> fBreaks;
};

/// Deleted text is shown; its changes are numbered in the order in which the story keeps them.
struct DeletedTextUtils : CLXUnknown<IDeletedTextUtils> {
    using CLXUnknown::CLXUnknown;

    bool16 IsDeletedTextShown() const override { return isShown; }

    int32 GetChangeAt(const ITextModel* model, int32 index, UID* change, int32* start) const override
    {
        const auto* story = As<Story>(model);
        const Story::Change* found = story && index >= 0 ? story->ChangeAt(index) : nullptr;
        if (!found)
            return -1;
        if (change)
            *change = found->record;
        if (start)
            *start = found->range.start;
        return static_cast<int32>(found - story->Changes().data());
    }

    bool16 isShown = true;
};

} // namespace

void TextTargetUtils::GetTargetRange(int32* start, int32* end, IControlView*, int32) const
{
    const auto selection = UtilsBoss::QueryUtils<ISelectionUtils>()->QueryActiveSelectionManager();
    const TextSelectionData* data = TextSelectionDataOf(selection);
    const RangeData range = data ? data->GetRange() : RangeData{};
    if (start)
        *start = range.start;
    if (end)
        *end = range.end;
}

int32 TextTargetUtils::GetStoryIndex(const ITextLines* lines, const ITextModel* model) const
{
    for (int32 story = 0; lines && model && story < lines->GetStoryCount(); ++story) {
        if (Instantiate<ITextModel>(lines->GetStoryRef(story)) == model)
            return story;
    }
    return -1;
}

void InstallTextUtils()
{
    DefineBoss(kUtilsBoss).With<TextUtils>().With<TextTargetUtils>().With<DeletedTextUtils>();
}

} // namespace standin
