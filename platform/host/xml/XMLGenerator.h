#pragma once

#include "platform/host/R8Vector.h"
#include "platform/host/Strings.h"
#include "platform/host/Unknown.h"

/// Writes an XML document, one element inside another. It escapes what needs escaping.
class IXMLOutStream : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("IXMLOutStream");

    struct Attribute {
        WideString name;
        WideString value;
    };
    using AttributeList = R8Vector<Attribute>;

    virtual void PushElement(const WideString& name, const AttributeList& attributes, bool16 onNewLine) = 0;
    virtual void PushElement(const WideString& name, bool16 onNewLine) = 0;
    /// Closes the innermost open element.
    virtual void PopElement(bool16 onNewLine) = 0;
};

/// Writes its boss as an element, in three steps.
class IXMLGenerator : public ILXUnknown {
public:
    static constexpr LXIID kIID{0xBF0A};

    virtual void GenerateBeginTag(IXMLOutStream* stream) = 0;
    virtual void CollectAttributes(IXMLOutStream::AttributeList& attributes) = 0;
    /// The context is whatever the caller and the generator have agreed on, or null.
    virtual void GenerateContent(IXMLOutStream* stream, ILXUnknown* context) = 0;
    virtual void GenerateEndTag(IXMLOutStream* stream) = 0;
};

/// The base of generators: it writes nothing.
class CXMLGenerator : public CLXUnknown<IXMLGenerator> {
public:
    using CLXUnknown::CLXUnknown;

    void GenerateBeginTag(IXMLOutStream*) override {}
    void CollectAttributes(IXMLOutStream::AttributeList&) override {}
    void GenerateContent(IXMLOutStream*, ILXUnknown*) override {}
    void GenerateEndTag(IXMLOutStream*) override {}
    virtual ~CXMLGenerator() = default;
};
