#pragma once

#include "core/plugin/Export.h"
#include "platform/host/documents/Presentations.h"

/// Tests of one presentation, to hand to the host's search. One that needs a utility which the host lacks
/// answers false.
struct GIZMOTRAY_EXPORT FindPresCriteria {
    /// For a search without further criteria.
    static const std::vector<PresentationCriterion> empty;

    static bool accept_all(IDocumentPresentation* presentation);
    static bool is_active(IDocumentPresentation* presentation);
    static bool is_autonomous(IDocumentPresentation* presentation);
    static bool is_floating(IDocumentPresentation* presentation);
    static bool is_frontmost_in_tabgroup(IDocumentPresentation* presentation);
    static bool is_minimized(IDocumentPresentation* presentation);
    static bool is_not_minimized(IDocumentPresentation* presentation);
    static bool is_visible(IDocumentPresentation* presentation);
    static bool is_layout(IDocumentPresentation* presentation);

    // In which way a story view shows its text.
    static bool SV_in_layoutmode(IDocumentPresentation* presentation);
    static bool SV_in_storymode(IDocumentPresentation* presentation);
    static bool SV_in_galleymode(IDocumentPresentation* presentation);
    static bool SV_in_galleyorstory(IDocumentPresentation* presentation);
};

/// Tests of a candidate in relation to a reference presentation.
struct GIZMOTRAY_EXPORT FindRelatedPresCriteria {
    static const std::vector<RelatedPresentationCriterion> empty;

    static bool is_samedocument(IDocumentPresentation* reference, IDocumentPresentation* candidate);
    static bool isnot_samedocument(IDocumentPresentation* reference, IDocumentPresentation* candidate);
    /// As the reference's PresentationKindMatcher sees it.
    static bool is_samekind(IDocumentPresentation* reference, IDocumentPresentation* candidate);
    static bool isnot_samekind(IDocumentPresentation* reference, IDocumentPresentation* candidate);

    // The rest put the test of the same name above to the candidate alone.
    static bool accept_all(IDocumentPresentation*, IDocumentPresentation* candidate);
    static bool is_active(IDocumentPresentation*, IDocumentPresentation* candidate);
    static bool is_autonomous(IDocumentPresentation*, IDocumentPresentation* candidate);
    static bool is_floating(IDocumentPresentation*, IDocumentPresentation* candidate);
    static bool is_frontmost_in_tabgroup(IDocumentPresentation*, IDocumentPresentation* candidate);
    static bool is_minimized(IDocumentPresentation*, IDocumentPresentation* candidate);
    static bool is_visible(IDocumentPresentation*, IDocumentPresentation* candidate);
    static bool is_layout(IDocumentPresentation*, IDocumentPresentation* candidate);
    static bool SV_in_layoutmode(IDocumentPresentation*, IDocumentPresentation* candidate);
    static bool SV_in_storymode(IDocumentPresentation*, IDocumentPresentation* candidate);
    static bool SV_in_galleymode(IDocumentPresentation*, IDocumentPresentation* candidate);
    static bool SV_in_galleyorstory(IDocumentPresentation*, IDocumentPresentation* candidate);
};
