#pragma once

#include "dialogs/loadstyles/LoadStyleElement.h"
#include "platform/host/Document.h"

#include <memory>
#include <vector>

/// The one list of the items that the load styles dialog shows. It owns them.
class GIZMOTRAY_EXPORT LoadStyleElementList {
public:
    /// An entry is null where there was no memory for its item.
    using List = std::vector<std::unique_ptr<LoadStyleElement>>;

    static List& GetList() { return fStylesList; }
    /// Refills the list with the styles in the source's tables of those protocols, all marked for import. A
    /// table's first style is left out, and so is "[Normal Grid]" unless the source uses it. A style clashes
    /// when the current workspace has one of its name.
    static void PopulateList(IDocument* source, const R8Vector<LXIID>& protocols);
    static void ResetList();
    static bool16 IsNormalFrameGridStyleUsed(const UIDRef& workspace);

    static List fStylesList;
};

/// Fills the same list with text variables.
class GIZMOTRAY_EXPORT LoadVariableElementList {
public:
    /// Lists, once for each protocol, the variables that the current document lacks or has in another form. A
    /// source without a table of variables leaves the list as it is.
    static void PopulateList(IDocument* source, const R8Vector<LXIID>& protocols);
};
