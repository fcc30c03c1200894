#pragma once

#include "windows/documents/DocumentPresentation.h"

namespace sample {

/// A window onto a document's pages.
inline constexpr ClassID kPagePresentationBoss = ClassID::Named("PagePresentationBoss");
/// A window of another kind, which closes when its document's last page window does.
inline constexpr ClassID kNotesPresentationBoss = ClassID::Named("NotesPresentationBoss");

/// A presentation base, such as DocumentPresentation, with its ReservedForHost slots filled by bodies that do
/// nothing, which is all that this host asks of them. Derive from it in place of the base itself.
template <class Presentation>
class FillsReservedSlots : public Presentation {
public:
    using Presentation::Presentation;

    void ReservedForHost1() override {}
    void ReservedForHost2() override {}
    void ReservedForHost3() override {}
    void ReservedForHost4() override {}
    void ReservedForHost5() override {}
    void ReservedForHost6() override {}
    void ReservedForHost7() override {}
    void ReservedForHost8() override {}
    void ReservedForHost9() override {}
    void ReservedForHost10() override {}
    void ReservedForHost11() override {}
    void ReservedForHost12() override {}
};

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
