#pragma once

#include "platform/host/documents/Presentations.h"

// Where in the palette tree the widgets of documents go. Private to DocumentPresentation.

/// The place that has been found, or made, for a new document widget.
struct DocumentPlace {
    /// Takes away what was made for a document that did not come.
    void Abandon() const;

    /// Null for a document that is to float.
    HWND tabGroup = nullptr;
    HWND neighbour = nullptr;
    /// The outermost container that was made for it, if any.
    HWND newContainer = nullptr;
    /// The presentation that a floating window cascades from.
    const IDocumentPresentation* related = nullptr;
};

DocumentPlace PreparePlace(uint16 placement, const IDocumentPresentation* related, const PaletteRef* where);

/// The tab group and tab pane that hold nothing else go along. Without a new dock, it stays where it is.
void MoveToFloatingDock(HWND document);

void OpenIfClosed(HWND widget);
/// May be null.
const IDocumentPresentation* ActivePresentation();
