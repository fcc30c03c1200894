/*
 * Reads XML by passing expat's callbacks on to a SAX content handler, and writes XML by appending
 * tags to a string. While reading, the handler travels through expat as the user data, and each
 * callback turns UTF-8 into wide strings before calling it. The writer keeps a stack of open
 * element names, which gives both the closing tags and the indentation.
 */
#include "standin/host/xml/XML.h"

#include "standin/host/Bosses.h"
#include "standin/host/Host.h"

#include <charconv>
#include <expat.h>

namespace standin {

namespace {

// A view of expat's array, in which names and values alternate up to a null. The array belongs to
// the parser and lasts for one start callback, so a handler must not keep this object.
class Attributes final : public ISAXAttributes {
public:
    explicit Attributes(const XML_Char** namesAndValues) : fNamesAndValues(namesAndValues) {}

    bool16 HasAttribute(const WideString& name) const override { return Find(name).has_value(); }

    bool16 GetAttributeBool(const WideString& name, bool16 defaultValue) const override
    {
        const auto text = Find(name);
        // Other spellings, such as "1" or "TRUE", give the default, as does a missing attribute.
        return text == "true" || text == "false" ? text == "true" : defaultValue;
    }

    int32 GetAttributeInt(const WideString& name, int32 defaultValue) const override
    {
        const std::string_view text = Find(name).value_or("");
        int32 value = 0;
        const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
        // The whole text must be a number that fits: "12" gives 12, while "12px", "", "+5" and
        // "3000000000" give the default.
        return error == std::errc{} && end == text.end() ? value : defaultValue;
    }

private:
    std::optional<std::string_view> Find(const WideString& name) const
    {
        const std::string wanted = name.ToUTF8();
        for (const XML_Char** pair = fNamesAndValues; *pair; pair += 2) {
            if (wanted == pair[0])
                return pair[1];
        }
        return std::nullopt;
    }

    const XML_Char** fNamesAndValues;
};

ISAXContentHandler& HandlerIn(void* userData)
{
    // The cast back from void* is valid because ParseXML stores a pointer of exactly this type.
    return *static_cast<ISAXContentHandler*>(userData);
}

void OnStart(void* userData, const XML_Char* tag, const XML_Char** namesAndValues)
{
    const WideString name{tag};
    Attributes attributes{namesAndValues};
    // The parser is created without namespace handling, so the URI is empty and a prefix stays
    // part of both names.
    HandlerIn(userData).StartElement({}, name, name, &attributes);
}

void OnEnd(void* userData, const XML_Char* tag)
{
    const WideString name{tag};
    HandlerIn(userData).EndElement({}, name, name);
}

void OnText(void* userData, const XML_Char* text, int length)
{
    // Expat's text has no terminating zero, hence the length. One run of text may arrive in
    // several calls.
    HandlerIn(userData).Characters(WideString{std::string_view(text, length)});
}

/// The control characters that XML has no way to write are left out.
std::string Escaped(const WideString& value)
{
    std::string escaped;
    for (const char byte : value.ToUTF8()) {
        switch (byte) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\t':
        case '\n':
        // Written raw, these would be read back as spaces, because parsers normalize white space
        // in attribute values. A line feed becomes "&#10;".
        case '\r': escaped += "&#" + std::to_string(byte) + ';'; break;
        default:
            // Without the cast, the bytes of non-ASCII characters would be negative where char is
            // signed, and would be dropped.
            if (static_cast<uint8>(byte) >= ' ')
                escaped += byte;
        }
    }
    return escaped;
}

} // namespace

ErrorCode ParseXML(std::string_view document, ISAXContentHandler* handler)
{
    const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser{XML_ParserCreate(nullptr),
                                                                              XML_ParserFree};
    XML_SetUserData(parser.get(), handler);
    XML_SetElementHandler(parser.get(), OnStart, OnEnd);
    XML_SetCharacterDataHandler(parser.get(), OnText);

    const auto services = Make<CLXUnknown<ISAXServices>>();
    handler->Register(services, nullptr);
    handler->StartDocument(services);
    // As the only and final piece, a document that breaks off early is an error. The handler then
    // hears no EndDocument.
    if (XML_Parse(parser.get(), document.data(), LengthOf(document), /*isFinal=*/true) != XML_STATUS_OK)
        return kFailure;
    handler->EndDocument();
    return kSuccess;
}

void XMLOutStream::PushElement(const WideString& name, const AttributeList& attributes, bool16 onNewLine)
{
    // The line starts before the name goes on the stack, so the indentation counts the ancestors
    // alone: none for the root, two spaces for its child.
    if (onNewLine && !fText.empty())
        StartLine();
    fText += '<' + fOpenElements.emplace_back(name.ToUTF8());
    for (const Attribute& attribute : attributes)
        fText += ' ' + attribute.name.ToUTF8() + "=\"" + Escaped(attribute.value) + '"';
    fText += '>';
    fInnermostIsEmpty = true;
}

void XMLOutStream::PopElement(bool16 onNewLine)
{
    Require(!fOpenElements.empty(), "only an open element is closed");
    const std::string name = std::move(fOpenElements.back());
    fOpenElements.pop_back();

    // Nothing has followed the start tag, so its last character is still '>', and "<a>" becomes
    // "<a/>" on the same line. Clearing the flag also marks the parent as not empty.
    if (std::exchange(fInnermostIsEmpty, false)) {
        fText.insert(fText.size() - 1, "/");
        return;
    }
    // The name is already off the stack, so the closing tag lines up with its opening one.
    if (onNewLine)
        StartLine();
    fText += "</" + name + '>';
}

void XMLOutStream::StartLine()
{
    fText += '\n' + std::string(2 * fOpenElements.size(), ' ');
}

} // namespace standin
