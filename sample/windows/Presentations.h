#pragma once

#include "windows/documents/DocumentPresentation.h"

namespace sample {

/// A window onto a document's pages.
inline constexpr ClassID kPagePresentationBoss = ClassID::Named("PagePresentationBoss");
/// A window of another kind, which closes when its document's last page window does.
inline constexpr ClassID kNotesPresentationBoss = ClassID::Named("NotesPresentationBoss");

/// Defines these bosses, and gives the application its list of windows and each document its list of
/// presentations.
void DefinePresentations();

/// Gives the application its frame, with the dock for documents, until the host stops.
PaletteRef OpenApplicationFrame();

/// A new presentation of the document, which holds it; null when none can be made.
IDocumentPresentation* Present(IDocument* document, uint16 placement = DocumentPresentation::kDefaultPlacement,
                               const IDocumentPresentation* related = nullptr,
                               const PaletteRef* where = nullptr, ClassID boss = kPagePresentationBoss);

} // namespace sample
