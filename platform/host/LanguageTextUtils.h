#pragma once

#include "platform/host/Resources.h"
#include "platform/host/Session.h"
#include "platform/host/Strings.h"

/// A utility that gives a name the form in which a language shows it.
class ILanguageTextUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1610A};

    virtual void AdjustForLanguage(LXString& text, uint16 language) const = 0;
};

/// The language in which the user interface is written.
inline uint16 GetUserLanguage()
{
    // These two editions have an English interface.
    constexpr uint16 kEnglishEditions[] = {39, 40};

    const uint16 language = WLocaleSetting::GetLocale().GetUserInterfaceId();
    return std::ranges::count(kEnglishEditions, language) ? LXLocaleId::kEnglish : language;
}

/// The text as the language of the user interface shows it.
inline LXString AdjustedForUserLanguage(LXString text)
{
    if (const auto utils = UtilsBoss::QueryUtils<ILanguageTextUtils>())
        utils->AdjustForLanguage(text, GetUserLanguage());
    return text;
}
