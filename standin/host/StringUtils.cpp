/*
 * Filters, converts and normalises text, working on UTF-16 units. Where units change, a new string
 * is built from them, so that its character count is worked out afresh.
 */
#include "platform/host/StringUtils.h"

#include <algorithm>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

void StringUtils::FilterString(WideString& text, CharFilter filter)
{
    std::u16string units{text.Units()};
    std::erase_if(units, [=](char16_t unit) { return std::ranges::count(filter, unit) > 0; });
    text = WideString{units};
}

LXString StringUtils::ConvertToUIString(const WideString& storyText)
{
    LXString text{storyText};
    text.SetTranslatable(false);
    return text;
}

WideString StringUtils::ConvertFromUIString(const LXString& widgetText, CharFilter filter)
{
    WideString text = widgetText;
    FilterString(text, filter);
    return text;
}

void StringUtils::NormalizeDigits(LXString& text)
{
    // ASCII digits already have the wanted form, so plain ASCII text, or none, is left alone.
    if (std::ranges::all_of(text.Units(), [](char16_t unit) { return unit < 0x80; }))
        return;

    std::u16string units{text.Units()};
    for (char16_t& unit : units) {
        // ICU answers -1 for what is no decimal digit. The Arabic-Indic three, U+0663, becomes
        // "3".
        if (const int32 digit = u_charDigitValue(unit); digit >= 0)
            unit = static_cast<char16_t>(u'0' + digit);
    }
    // Assigning through the base class replaces the characters and keeps the translation flags.
    text.WideString::operator=(WideString{units});
}

LXString StringUtils::InLowerCase(const LXString& text)
{
    icu::UnicodeString lowered{text.Units().data(), text.UTF16Length()};
    // The root locale keeps the result the same in each language; Turkish rules would turn "I"
    // into a dotless i.
    lowered.toLower(icu::Locale::getRoot());
    return LXString{std::u16string_view(lowered.getBuffer(), lowered.length())};
}
