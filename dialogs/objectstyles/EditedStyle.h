#pragma once

#include "platform/host/objectstyles/ObjStylesDialog.h"

// What the classes of the object styles dialog share. The dialog is any interface of the boss that has the
// switcher, and may be null.

/// An interface of the style data that the dialog edits; null when there is none.
template <class Interface>
InterfacePtr<Interface> QueryEditedStyle(const ILXUnknown* dialog, LXIID iid = Interface::kIID)
{
    const InterfacePtr<IEditedStyleHolder> holder{dialog};
    return holder ? InterfacePtr<Interface>{holder->Get(), iid} : nullptr;
}

/// None for an object that is no panel of the dialog.
R8Vector<ClassID> CategoriesOfPanel(const ILXUnknown* panel);

/// Whether the list holds one of the panel's categories.
bool IsPanelInUse(const ILXUnknown* panel, const IEnabledCategoryList& enabled);

/// Tells the dialog's category data how the categories stand now.
void RefreshCategoryEntries(const ILXUnknown* dialog);
