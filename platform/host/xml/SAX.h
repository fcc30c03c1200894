#pragma once

#include "platform/host/Strings.h"
#include "platform/host/Unknown.h"

class ISAXDocumentLocator;

/// The attributes of one element, good for the call that they are passed to.
/// A getter answers its default when the attribute is missing, or its text is no such value.
class ISAXAttributes {
public:
    virtual bool16 HasAttribute(const WideString& name) const = 0;
    virtual bool16 GetAttributeBool(const WideString& name, bool16 defaultValue) const = 0;
    virtual int32 GetAttributeInt(const WideString& name, int32 defaultValue) const = 0;

protected:
    ~ISAXAttributes() = default;
};

/// Stands for the parser that is reading a document.
class ISAXServices : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("ISAXServices");
};

/// Is told of each piece of an XML document as the parser meets it.
class ISAXContentHandler : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("ISAXContentHandler");

    /// Called before parsing begins. The importer may be null.
    virtual void Register(ISAXServices* services, ILXUnknown* importer) = 0;
    virtual void Characters(const WideString& text) = 0;
    virtual void StartDocument(ISAXServices* services) = 0;
    /// Not called for a document that is not well-formed.
    virtual void EndDocument() = 0;
    virtual void StartElement(const WideString& uri, const WideString& localName,
                              const WideString& qualifiedName, ISAXAttributes* attributes) = 0;
    virtual void EndElement(const WideString& uri, const WideString& localName,
                            const WideString& qualifiedName) = 0;
    /// Whether it also takes the elements inside its own.
    virtual bool16 HandlesSubElements() const = 0;
    virtual void StartPrefixMapping(const WideString& prefix, const WideString& uri) = 0;
    virtual void EndPrefixMapping(const WideString& prefix) = 0;
    virtual void IgnorableWhitespace(const WideString& text) = 0;
    virtual void ProcessingInstruction(const WideString& target, const WideString& data) = 0;
    virtual void SkippedEntity(const WideString& name) = 0;
    virtual void ExtComment(const WideString& text) = 0;
    virtual void ExtXMLDecl(const WideString& version, const WideString& encoding, bool16 standalone) = 0;
    virtual void SetDocumentLocator(const ISAXDocumentLocator* locator) = 0;
    virtual const ISAXDocumentLocator* GetDocumentLocator() const = 0;
};

/// The base of content handlers: it lets everything pass.
class CSAXContentHandler : public CLXUnknown<ISAXContentHandler> {
public:
    using CLXUnknown::CLXUnknown;

    void Register(ISAXServices*, ILXUnknown*) override {}
    void Characters(const WideString&) override {}
    void StartDocument(ISAXServices*) override {}
    void EndDocument() override {}
    void StartElement(const WideString&, const WideString&, const WideString&, ISAXAttributes*) override {}
    void EndElement(const WideString&, const WideString&, const WideString&) override {}
    bool16 HandlesSubElements() const override { return false; }
    void StartPrefixMapping(const WideString&, const WideString&) override {}
    void EndPrefixMapping(const WideString&) override {}
    void IgnorableWhitespace(const WideString&) override {}
    void ProcessingInstruction(const WideString&, const WideString&) override {}
    void SkippedEntity(const WideString&) override {}
    void ExtComment(const WideString&) override {}
    void ExtXMLDecl(const WideString&, const WideString&, bool16) override {}
    void SetDocumentLocator(const ISAXDocumentLocator* locator) override { fLocator = locator; }
    const ISAXDocumentLocator* GetDocumentLocator() const override { return fLocator; }
    virtual ~CSAXContentHandler() = default;

private:
    const ISAXDocumentLocator* fLocator = nullptr;
};
