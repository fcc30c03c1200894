#pragma once

#include "platform/graphics/Color.h"
#include "platform/host/DataBase.h"
#include "platform/host/Strings.h"

class IDocument;

/// Utilities for the colours of the user interface that a database keeps, such as those of layers.
class IColorUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x16106};

    /// Black for what is no such colour.
    virtual RealRVXColor GetComponents(IDataBase* dataBase, UID color) const = 0;

    virtual int32 GetIndexedColorCount() const = 0;
    virtual LXString GetIndexedColorName(int32 index) const = 0;
    /// The document's colour of that index; without a document, the application's.
    virtual UIDRef GetIndexedColor(int32 index, IDocument* document) const = 0;
};
