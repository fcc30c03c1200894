#include "windows/documents/FindPresCriteria.h"

#include "platform/host/LayoutUtils.h"
#include "platform/host/text/TextTargetUtils.h"

const std::vector<PresentationCriterion> FindPresCriteria::empty;
const std::vector<RelatedPresentationCriterion> FindRelatedPresCriteria::empty;

namespace {

template <class Utils, class Answer>
bool AskHost(Answer (Utils::*test)(IDocumentPresentation*) const, IDocumentPresentation* presentation)
{
    const auto utils = UtilsBoss::QueryUtils<Utils>();
    return utils && (utils.Get()->*test)(presentation);
}

} // namespace

bool FindPresCriteria::accept_all(IDocumentPresentation*)
{
    return true;
}

bool FindPresCriteria::is_active(IDocumentPresentation* presentation)
{
    return presentation->IsActive();
}

bool FindPresCriteria::is_autonomous(IDocumentPresentation* presentation)
{
    return presentation->IsAutonomous();
}

bool FindPresCriteria::is_floating(IDocumentPresentation* presentation)
{
    return presentation->IsFloating();
}

bool FindPresCriteria::is_frontmost_in_tabgroup(IDocumentPresentation* presentation)
{
    return presentation->IsFrontmostInTabGroup();
}

bool FindPresCriteria::is_minimized(IDocumentPresentation* presentation)
{
    return presentation->IsMinimized();
}

bool FindPresCriteria::is_not_minimized(IDocumentPresentation* presentation)
{
    return !is_minimized(presentation);
}

bool FindPresCriteria::is_visible(IDocumentPresentation* presentation)
{
    return presentation->IsVisible();
}

bool FindPresCriteria::is_layout(IDocumentPresentation* presentation)
{
    return AskHost(&ILayoutUtils::IsLayoutPresentation, presentation);
}

bool FindPresCriteria::SV_in_layoutmode(IDocumentPresentation* presentation)
{
    return AskHost(&ITextTargetUtils::InLayoutMode, presentation);
}

bool FindPresCriteria::SV_in_storymode(IDocumentPresentation* presentation)
{
    return AskHost(&ITextTargetUtils::InStory, presentation);
}

bool FindPresCriteria::SV_in_galleymode(IDocumentPresentation* presentation)
{
    return AskHost(&ITextTargetUtils::InGalley, presentation);
}

bool FindPresCriteria::SV_in_galleyorstory(IDocumentPresentation* presentation)
{
    return AskHost(&ITextTargetUtils::InGalleyOrStory, presentation);
}

bool FindRelatedPresCriteria::is_samedocument(IDocumentPresentation* reference,
                                              IDocumentPresentation* candidate)
{
    return reference->GetDocument() == candidate->GetDocument();
}

bool FindRelatedPresCriteria::isnot_samedocument(IDocumentPresentation* reference,
                                                 IDocumentPresentation* candidate)
{
    return !is_samedocument(reference, candidate);
}

bool FindRelatedPresCriteria::is_samekind(IDocumentPresentation* reference, IDocumentPresentation* candidate)
{
    const auto matcher = reference->CreateKindMatcher();
    return matcher && matcher->IsSameKind(candidate);
}

bool FindRelatedPresCriteria::isnot_samekind(IDocumentPresentation* reference, IDocumentPresentation* candidate)
{
    return !is_samekind(reference, candidate);
}

bool FindRelatedPresCriteria::accept_all(IDocumentPresentation*, IDocumentPresentation* candidate)
{
    return FindPresCriteria::accept_all(candidate);
}

bool FindRelatedPresCriteria::is_active(IDocumentPresentation*, IDocumentPresentation* candidate)
{
    return FindPresCriteria::is_active(candidate);
}

bool FindRelatedPresCriteria::is_autonomous(IDocumentPresentation*, IDocumentPresentation* candidate)
{
    return FindPresCriteria::is_autonomous(candidate);
}

bool FindRelatedPresCriteria::is_floating(IDocumentPresentation*, IDocumentPresentation* candidate)
{
    return FindPresCriteria::is_floating(candidate);
}

bool FindRelatedPresCriteria::is_frontmost_in_tabgroup(IDocumentPresentation*, IDocumentPresentation* candidate)
{
    return FindPresCriteria::is_frontmost_in_tabgroup(candidate);
}

bool FindRelatedPresCriteria::is_minimized(IDocumentPresentation*, IDocumentPresentation* candidate)
{
    return FindPresCriteria::is_minimized(candidate);
}

bool FindRelatedPresCriteria::is_visible(IDocumentPresentation*, IDocumentPresentation* candidate)
{
    return FindPresCriteria::is_visible(candidate);
}

bool FindRelatedPresCriteria::is_layout(IDocumentPresentation*, IDocumentPresentation* candidate)
{
    return FindPresCriteria::is_layout(candidate);
}

bool FindRelatedPresCriteria::SV_in_layoutmode(IDocumentPresentation*, IDocumentPresentation* candidate)
{
    return FindPresCriteria::SV_in_layoutmode(candidate);
}

bool FindRelatedPresCriteria::SV_in_storymode(IDocumentPresentation*, IDocumentPresentation* candidate)
{
    return FindPresCriteria::SV_in_storymode(candidate);
}

bool FindRelatedPresCriteria::SV_in_galleymode(IDocumentPresentation*, IDocumentPresentation* candidate)
{
    return FindPresCriteria::SV_in_galleymode(candidate);
}

bool FindRelatedPresCriteria::SV_in_galleyorstory(IDocumentPresentation*, IDocumentPresentation* candidate)
{
    return FindPresCriteria::SV_in_galleyorstory(candidate);
}
