#pragma once

#include "platform/host/xml/SAX.h"
#include "platform/host/xml/XMLGenerator.h"

#include <vector>

namespace standin {

/// Tells the handler of the document's elements and text. It fails at the first thing that is not
/// well-formed, when the handler has heard all before that. External entities are never fetched.
ErrorCode ParseXML(std::string_view document, ISAXContentHandler* handler);

/// Writes UTF-8 into memory.
class XMLOutStream : public CLXUnknown<IXMLOutStream> {
public:
    using CLXUnknown::CLXUnknown;

    const std::string& GetText() const { return fText; }

    void PushElement(const WideString& name, const AttributeList& attributes, bool16 onNewLine) override;
    void PushElement(const WideString& name, bool16 onNewLine) override { PushElement(name, {}, onNewLine); }
    void PopElement(bool16 onNewLine) override;

private:
    void StartLine();

    std::string fText;
    std::vector<std::string> fOpenElements;
    bool fInnermostIsEmpty = false;
};

} // namespace standin
