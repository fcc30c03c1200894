#include "tools/toolbox/CTool.h"

namespace {

constexpr const char* kBlank = " ";
/// A text that starts so goes on with the key of the text that is meant.
constexpr const char* kIndirectionPrefix = "kIndirectionString";
/// A key line's character and separator come before its text.
constexpr int32 kKeyLineTextStart = 2;

/// Fills the line's "^1" from the value, and answers whether that made a line worth showing.
bool ResolveHintIndirection(LXString& line, LXString& value)
{
    value.Translate();
    if (value.IsEmpty()) {
        line = kBlank;
        return false;
    }

    const WideString prefix{kIndirectionPrefix};
    if (value.IndexOfString(prefix) != 0) {
        ReplaceStringParameters(&line, value);
        return true;
    }

    const LXString key{value.Substring(prefix.CharCount()).Units()};
    if (key.IsEmpty())
        return false;
    ReplaceStringParameters(&line, Translated(key));
    return true;
}

WideString InMarkup(char32_t character)
{
    switch (character) {
    case U'<': return "&lt;";
    case U'>': return "&gt;";
    case U'&': return "&amp;";
    }
    WideString plain;
    plain.Append(character);
    return plain;
}

/// The lines of a hint that are about keys, one after the other.
struct ModifierLines {
    void AppendHintLine(const char* templateKey, LXString& value)
    {
        LXString line = Translated(templateKey);
        hasLine |= ResolveHintIndirection(line, value);
        text.Append(line);
    }

    void AppendKeyLine(const LXString& entry)
    {
        if (entry.CharCount() <= kKeyLineTextStart)
            return;

        LXString line{"<b>"};
        line.Append(InMarkup(entry.GetWChar(0)));
        line.Append(": </b>^1<br />");
        if (LXString value = entry.Substring(kKeyLineTextStart); ResolveHintIndirection(line, value)) {
            hasLine = true;
            text.Append(line);
        }
    }

    LXString Framed() const
    {
        if (!hasLine)
            return kBlank;

        LXString framed = Translated("kModifierBoilerplate");
        ReplaceStringParameters(&framed, text);
        return framed;
    }

    LXString text;
    bool hasLine = false;
};

} // namespace

LXString CTool::BuildHintString(LXString& name, LXString& shift, LXString& ctrl, LXString& alt,
                                LXString& arrows, const R8Vector<LXString>& keyLines, LXString& extra)
{
    LXString hint = Translated("kToolHintBoilerplate");
    name.Translate();

    ModifierLines modifiers;
    modifiers.AppendHintLine("kShiftBoilerplate", shift);
    modifiers.AppendHintLine("kCtrlBoilerplate", ctrl);
    modifiers.AppendHintLine("kAltBoilerplate", alt);
    modifiers.AppendHintLine("kArrowsBoilerplate", arrows);
    for (const LXString& entry : keyLines)
        modifiers.AppendKeyLine(entry);

    LXString extras = Translated("kExtrasBoilerplate");
    ResolveHintIndirection(extras, extra);

    ReplaceStringParameters(&hint, name, modifiers.Framed(), extras);
    return hint;
}

LXString CTool::BuildHintString(LXString& name, LXString& shift, LXString& ctrl, LXString& alt,
                                LXString& arrows, LXString& extra)
{
    return BuildHintString(name, shift, ctrl, alt, arrows, /*keyLines=*/{}, extra);
}
