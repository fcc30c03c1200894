/*
 * Answers whether an open document came from a given file, but not which one.
 */
#pragma once

#include "platform/host/Files.h"
#include "platform/host/Unknown.h"

/// The application's open documents.
class IDocumentList : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("IDocumentList");

    virtual bool16 HasDocumentFrom(const VDFile& file) const = 0;
};
