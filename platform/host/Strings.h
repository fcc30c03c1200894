#pragma once

#include "platform/host/Types.h"
#include "platform/win32/Types.h"

#include <compare>
#include <string>
#include <string_view>

class ILXStream;

/// Unicode text, stored as UTF-16 and indexed by character (code point). A position or count that
/// reaches outside the text is cut to it; a search that finds nothing answers -1.
class WideString {
public:
    static constexpr int32 kToEnd = std::numeric_limits<int32>::max();

    WideString() = default;
    WideString(const char* utf8);
    explicit WideString(std::string_view utf8);
    explicit WideString(std::u16string_view units);

    bool IsEmpty() const { return fUnits.empty(); }
    int32 CharCount() const { return fCharCount; }
    int32 UTF16Length() const { return static_cast<int32>(fUnits.size()); }
    std::u16string_view Units() const { return fUnits; }
    std::string ToUTF8() const;

    /// 0 outside the text.
    char32_t GetWChar(int32 position) const;
    int32 IndexOfString(const WideString& text, int32 from = 0) const;
    int32 IndexOfWChar(char32_t character, int32 from = 0) const;
    int32 LastIndexOfWChar(char32_t character) const;
    int32 UTF16IndexToCodePointIndex(int32 index) const;
    int32 CodePointIndexToUTF16Index(int32 position) const;

    void Clear();
    void Append(const WideString& text);
    /// The second half of a surrogate pair joins a first half that ends the text.
    void Append(char32_t character);
    void Insert(const WideString& text, int32 position);
    void Remove(int32 position, int32 count = kToEnd);
    /// Drops that many characters from the end.
    void Truncate(int32 count);

    /// The text as Windows takes it, good until the text changes.
    const WCHAR* GrabTString() const;
    void SetTString(const WCHAR* text);

    bool operator==(const WideString& other) const { return fUnits == other.fUnits; }
    std::strong_ordering operator<=>(const WideString& other) const { return fUnits <=> other.fUnits; }

protected:
    void SetUnits(std::u16string units);
    std::u16string_view UnitsOf(int32 position, int32 count) const;

private:
    std::u16string fUnits;
    int32 fCharCount = 0;
};

/// Text for the user to read. It starts as a key of the translation tables, unless it is marked otherwise.
class LXString : public WideString {
public:
    enum TranslateDuringCall { kTranslateNow = 0, kKeepAsKey = 1 };
    enum WhiteSpace { kAllSpace = 0, kLeadingSpace = 1, kTrailingSpace = 2, kOuterSpace = 3 };
    /// The precision at which a number is written with just the digits that bring it back.
    static constexpr int32 kFullPrecision = -1;

    using WideString::WideString;
    LXString() = default;
    LXString(const char* key, TranslateDuringCall translate);
    explicit LXString(const WideString& text) : WideString(text) {}

    /// Replaces a key by its translation, once. Answers whether the tables had one.
    bool16 Translate();
    bool16 HasTranslated() const { return fTranslated; }
    void SetTranslated() { fTranslated = true; }
    bool16 IsTranslatable() const { return fTranslatable; }
    void SetTranslatable(bool16 translatable) { fTranslatable = translatable; }

    LXString Substring(int32 position, int32 count = kToEnd) const;
    /// -1, 0 or 1 as this text sorts before, with or after the other.
    int32 Compare(bool16 caseSensitive, const LXString& other) const;
    /// With overOtherLength, whatever this text has beyond the other's length is not compared.
    bool16 IsEqual(const LXString& other, bool16 caseSensitive = true, bool16 overOtherLength = false) const;
    void ToUpper();
    void StripWhiteSpace(WhiteSpace where = kOuterSpace);

    /// Replaces the text by the number.
    void AsNumber(int32 number);
    /// The same, rounded to that many decimals and without zeros at the end.
    void AsNumber(double number, int32 precision);
    /// Appends plain decimal digits, never an exponent.
    void AppendNumber(double number, int32 precision = kFullPrecision);
    /// The finite decimal number with which the text begins, or 0. Spaces around it are passed over.
    /// Also tells whether that was the whole text, and how many characters at its end are left unread.
    double GetAsDouble(bool16* isNumber = nullptr, int32* unread = nullptr) const;

    /// A text that cannot be read whole stays as it was.
    void ReadWrite(ILXStream* stream);

private:
    bool fTranslatable = true;
    bool fTranslated = false;
};

extern const LXString kNullString;

/// A copy of the text, its key replaced by its translation.
inline LXString Translated(LXString text)
{
    text.Translate();
    return text;
}

/// Puts the parameters in place of "^1" to "^4", in one pass: a parameter's own text is never searched.
void ReplaceStringParameters(LXString* text, const LXString& first, const LXString& second = kNullString,
                             const LXString& third = kNullString, const LXString& fourth = kNullString);
