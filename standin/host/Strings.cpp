/*
 * Implements strings that store UTF-16 units but count positions and lengths in code points. A
 * position is clamped and turned into a unit index, the units are edited, and SetUnits or Append
 * brings fCharCount back in step. When fCharCount equals the number of units there are no
 * surrogate pairs, and the conversions skip the scan. On top of this, LXString adds translation
 * through the host's resources, comparison, number conversion and streaming.
 */
#include "platform/host/Strings.h"

#include "platform/host/Stream.h"
#include "standin/host/Resources.h"

#include <charconv>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>

namespace {

/// An ICU string over the same units, without a copy.
icu::UnicodeString Alias(std::u16string_view units)
{
    // The false tells ICU not to count on a terminating null. The alias is good only while the
    // units live and stay unchanged.
    return {false, units.data(), static_cast<int32>(units.size())};
}

std::u16string UnitsFrom(const icu::UnicodeString& text)
{
    return {text.getBuffer(), static_cast<std::size_t>(text.length())};
}

std::u16string UnitsFrom(char32_t character)
{
    if (U_IS_BMP(character))
        return {static_cast<char16_t>(character)};
    // U+1F600, for example, becomes the pair D83D DE00.
    return {U16_LEAD(character), U16_TRAIL(character)};
}

bool IsASCII(char16_t unit)
{
    return unit < 0x80;
}

int32 CompareUnits(std::u16string_view a, std::u16string_view b, bool caseSensitive)
{
    if (caseSensitive)
        return std::clamp(a.compare(b), -1, 1);

    // ASCII, which is most text, needs no tables.
    const auto fold = [](char16_t unit) { return unit >= u'A' && unit <= u'Z' ? unit - u'A' + u'a' : unit; };
    // The loop ends at the first unit outside ASCII or at the end of either string, and ICU
    // compares what is left. "ab" against "ABC" leaves nothing against "C", which gives -1.
    for (; !a.empty() && !b.empty() && IsASCII(a[0]) && IsASCII(b[0]); a.remove_prefix(1), b.remove_prefix(1)) {
        if (const int32 order = fold(a[0]) - fold(b[0]))
            return std::clamp(order, -1, 1);
    }

    UErrorCode status = U_ZERO_ERROR;
    const int32 order = u_strCaseCompare(a.data(), static_cast<int32>(a.size()), b.data(),
                                         static_cast<int32>(b.size()), U_FOLD_CASE_DEFAULT, &status);
    return std::clamp(order, -1, 1);
}

} // namespace

const LXString kNullString;

WideString::WideString(const char* utf8) : WideString(std::string_view{utf8}) {}

WideString::WideString(std::string_view utf8)
{
    // Malformed UTF-8 does not fail: ICU puts U+FFFD in its place.
    SetUnits(UnitsFrom(icu::UnicodeString::fromUTF8({utf8.data(), static_cast<int32>(utf8.size())})));
}

WideString::WideString(std::u16string_view units)
{
    SetUnits(std::u16string{units});
}

std::string WideString::ToUTF8() const
{
    std::string utf8;
    return Alias(fUnits).toUTF8String(utf8);
}

char32_t WideString::GetWChar(int32 position) const
{
    // Unlike the methods that clamp a position, this one answers 0 for a position outside the
    // string. That also keeps the index below within the units, as U16_GET requires.
    if (position < 0 || position >= fCharCount)
        return 0;

    const int32 index = CodePointIndexToUTF16Index(position);
    UChar32 character;
    U16_GET(fUnits.data(), 0, index, UTF16Length(), character);
    return character;
}

int32 WideString::IndexOfString(const WideString& text, int32 from) const
{
    // A start past the end is clamped to the end, where only an empty text is found.
    const std::size_t index = fUnits.find(text.fUnits, CodePointIndexToUTF16Index(from));
    return index == fUnits.npos ? -1 : UTF16IndexToCodePointIndex(static_cast<int32>(index));
}

int32 WideString::IndexOfWChar(char32_t character, int32 from) const
{
    return IndexOfString(WideString{UnitsFrom(character)}, from);
}

int32 WideString::LastIndexOfWChar(char32_t character) const
{
    const std::size_t index = fUnits.rfind(UnitsFrom(character));
    return index == fUnits.npos ? -1 : UTF16IndexToCodePointIndex(static_cast<int32>(index));
}

int32 WideString::UTF16IndexToCodePointIndex(int32 index) const
{
    index = std::clamp(index, 0, UTF16Length());
    return fCharCount == UTF16Length() ? index : u_countChar32(fUnits.data(), index);
}

int32 WideString::CodePointIndexToUTF16Index(int32 position) const
{
    position = std::clamp(position, 0, fCharCount);
    // With a surrogate pair followed by "a", position 1 is unit 2, because moveIndex32 steps over
    // whole characters.
    return fCharCount == UTF16Length() ? position : Alias(fUnits).moveIndex32(0, position);
}

void WideString::Clear()
{
    SetUnits({});
}

void WideString::Append(const WideString& text)
{
    if (text.IsEmpty())
        return;

    // A lead surrogate at the end and a trail at the start become one character when joined, so
    // the sum of the counts is one too many: 1 + 1 must give 1. This has to be worked out before
    // the units are appended.
    const bool joinsPair = !IsEmpty() && U16_IS_LEAD(fUnits.back()) && U16_IS_TRAIL(text.fUnits.front());
    fCharCount += text.fCharCount - joinsPair;
    fUnits += text.fUnits;
}

void WideString::Append(char32_t character)
{
    Append(WideString{UnitsFrom(character)});
}

void WideString::Insert(const WideString& text, int32 position)
{
    // The count is taken again in full, since lone surrogates may pair up with their new
    // neighbours.
    SetUnits(std::move(fUnits.insert(CodePointIndexToUTF16Index(position), text.fUnits)));
}

void WideString::Remove(int32 position, int32 count)
{
    // The view points into fUnits, so the difference of the pointers is the unit offset to erase
    // from.
    const std::u16string_view removed = UnitsOf(position, count);
    SetUnits(std::move(fUnits.erase(removed.data() - fUnits.data(), removed.size())));
}

void WideString::Truncate(int32 count)
{
    // The count is how many characters to take off the end, not the length to keep: "abcd" with 1
    // becomes "abc". Zero or less removes nothing.
    Remove(fCharCount - std::clamp(count, 0, fCharCount));
}

const WCHAR* WideString::GrabTString() const
{
    return fUnits.c_str();
}

void WideString::SetTString(const WCHAR* text)
{
    // The text must be null-terminated and must not be null.
    SetUnits(text);
}

void WideString::SetUnits(std::u16string units)
{
    fUnits = std::move(units);
    // Code that changes fUnits must come through here or, like Append, adjust the count itself;
    // otherwise the shortcuts in the index conversions go wrong.
    fCharCount = u_countChar32(fUnits.data(), UTF16Length());
}

std::u16string_view WideString::UnitsOf(int32 position, int32 count) const
{
    position = std::clamp(position, 0, fCharCount);
    const int32 start = CodePointIndexToUTF16Index(position);
    // The count is clamped to what remains before it is added, so a huge one cannot overflow. In
    // "abcde", position 3 with count 5 gives "de". The view lasts until the string changes.
    const int32 end = CodePointIndexToUTF16Index(position + std::clamp(count, 0, fCharCount - position));
    return Units().substr(start, end - start);
}

LXString::LXString(const char* key, TranslateDuringCall translate) : WideString(key)
{
    if (translate == kTranslateNow)
        Translate();
}

bool16 LXString::Translate()
{
    if (!fTranslatable || fTranslated)
        return false;

    // Set even if no translation is found, so a string is looked up once at most and a translated
    // text is never taken for a key.
    fTranslated = true;
    const WideString* translation = standin::The<standin::Resources>().FindTranslation(*this);
    if (translation)
        WideString::operator=(*translation);
    return translation != nullptr;
}

LXString LXString::Substring(int32 position, int32 count) const
{
    LXString part{UnitsOf(position, count)};
    // The part takes over both flags, so a piece of a translated text is not translated again.
    part.fTranslatable = fTranslatable;
    part.fTranslated = fTranslated;
    return part;
}

int32 LXString::Compare(bool16 caseSensitive, const LXString& other) const
{
    return CompareUnits(Units(), other.Units(), caseSensitive);
}

bool16 LXString::IsEqual(const LXString& other, bool16 caseSensitive, bool16 overOtherLength) const
{
    // With overOtherLength this tests for a prefix: "Heading 1" equals "Heading", because just its
    // first seven characters are compared.
    return CompareUnits(overOtherLength ? UnitsOf(0, other.CharCount()) : Units(), other.Units(),
                        caseSensitive) == 0;
}

void LXString::ToUpper()
{
    // The mapping follows ICU's default locale and can lengthen the text, as a sharp s becomes
    // "SS".
    SetUnits(UnitsFrom(Alias(Units()).toUpper()));
}

void LXString::StripWhiteSpace(WhiteSpace where)
{
    // This case also removes the space between words, so it is told apart by equality before the
    // leading and trailing bits are tested.
    if (where == kAllSpace) {
        std::u16string units{Units()};
        std::erase_if(units, u_isUWhiteSpace);
        SetUnits(std::move(units));
        return;
    }

    std::u16string_view rest = Units();
    while ((where & kLeadingSpace) && !rest.empty() && u_isUWhiteSpace(rest.front()))
        rest.remove_prefix(1);
    while ((where & kTrailingSpace) && !rest.empty() && u_isUWhiteSpace(rest.back()))
        rest.remove_suffix(1);
    // The units are copied out of the view before SetUnits replaces what it points into.
    if (rest.size() != Units().size())
        SetUnits(std::u16string{rest});
}

void LXString::AsNumber(int32 number)
{
    Clear();
    AppendNumber(number);
}

void LXString::AsNumber(double number, int32 precision)
{
    Clear();
    AppendNumber(number, precision);
    // With precision 2, 2.5 is written as "2.50" and cut to "2.5", and 3 goes from "3.00" to "3."
    // and then "3". At precision 0 there are no decimals, and cutting zeros would turn 100 into 1.
    while (precision > 0 && Units().ends_with(u'0'))
        Truncate(1);
    if (Units().ends_with(u'.'))
        Truncate(1);
    // By now -0.001 with two decimals has shrunk to "-0", and it loses its sign here.
    if (Units() == u"-0")
        Remove(0, 1);
}

void LXString::AppendNumber(double number, int32 precision)
{
    // The longest output with a precision is a sign, 309 digits, the point and 100 decimals, 411
    // characters, which fits the buffer. A negative precision asks for the shortest text that
    // reads back as the same number.
    constexpr int32 kMostDecimals = 100;
    char digits[512];
    const auto written = precision < 0
                             ? std::to_chars(digits, std::end(digits), number, std::chars_format::fixed)
                             : std::to_chars(digits, std::end(digits), number, std::chars_format::fixed,
                                             std::min(precision, kMostDecimals));
    Append(WideString{std::u16string{digits, written.ptr}});
}

double LXString::GetAsDouble(bool16* isNumber, int32* unread) const
{
    // Only the leading run of ASCII is parsed. In it one byte is one character, so offsets into
    // this text can be set against CharCount below.
    const std::string text{Units().begin(), std::ranges::find_if_not(Units(), IsASCII)};
    const auto pastSpaces = [&](std::size_t from) {
        return std::min(text.find_first_not_of(' ', from), text.size());
    };

    std::size_t start = pastSpaces(0);
    // std::from_chars takes no plus sign, so it is skipped here, but not before a minus, or "+-5"
    // would read as -5. At the end of the text the index reaches the terminating null, which
    // std::string allows.
    if (text[start] == '+' && text[start + 1] != '-')
        ++start;

    double number = 0;
    const auto read = std::from_chars(text.data() + start, text.data() + text.size(), number);
    // std::from_chars also accepts "inf" and "nan", which do not count as numbers here.
    const bool found = read.ec == std::errc{} && std::isfinite(number);
    // " 12 pt" has six characters, of which the number and the spaces around it take four. So 2
    // stay unread, isNumber is false and the result is still 12. If no number is found, the whole
    // length is unread.
    const int32 rest = CharCount() - (found ? static_cast<int32>(pastSpaces(read.ptr - text.data())) : 0);
    if (isNumber)
        *isNumber = found && rest == 0;
    if (unread)
        *unread = rest;
    return found ? number : 0;
}

void LXString::ReadWrite(ILXStream* stream)
{
    bool16 translatable = fTranslatable;
    int32 length = UTF16Length();
    // The same calls read and write, so their order is the stream's format: the flag, the length
    // in units, then the units.
    stream->XferBool(translatable);
    stream->XferInt32(length);

    length = std::max(length, 0);
    // When reading, the length comes from the stream, so it is put to Expect before memory is set
    // aside for it. The product is taken in 64 bits to avoid overflow, and on refusal the string
    // keeps its old value.
    if (stream->IsReading() && !stream->Expect(int64{length} * sizeof(char16_t)))
        return;

    std::u16string units{Units()};
    units.resize(length);
    stream->XferBytes(units.data(), length * sizeof(char16_t));
    if (stream->IsReading()) {
        *this = LXString{units};
        // This must follow the assignment, which overwrites the flags.
        fTranslatable = translatable;
    }
}

void ReplaceStringParameters(LXString* text, const LXString& first, const LXString& second,
                             const LXString& third, const LXString& fourth)
{
    const LXString* parameters[] = {&first, &second, &third, &fourth};
    // The pattern is a view into the text, so the text is replaced only after the loop.
    const std::u16string_view pattern = text->Units();

    std::u16string result;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char16_t next = i + 1 < pattern.size() ? pattern[i + 1] : u'\0';
        // "^2 of ^1" with "9" and "3" gives "3 of 9". Inserted text is not scanned again, and a
        // caret before anything but 1 to 4 stays as it is.
        if (pattern[i] == u'^' && next >= u'1' && next <= u'4') {
            result += parameters[next - u'1']->Units();
            ++i;
        } else {
            result += pattern[i];
        }
    }
    text->WideString::operator=(WideString{result});
}
