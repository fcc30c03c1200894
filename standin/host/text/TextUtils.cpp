#include "standin/host/text/TextUtils.h"

#include "platform/host/LineBreaking.h"
#include "standin/host/Bosses.h"
#include "standin/host/Host.h"
#include "standin/host/Session.h"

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

} // namespace

void InstallTextUtils()
{
    DefineBoss(kUtilsBoss).With<TextUtils>();
}

} // namespace standin
