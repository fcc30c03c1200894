/*
 * Translates selection messages into the hooks of a panel for fill and stroke. Both selection
 * handlers lead to HandleDefinitionChange, which first settles whether the panel is enabled and
 * then lets HandleChangeMessage choose a hook by the type of the attribute message.
 */
#include "core/selection/GraphicStateDefnObserver.h"

#include "platform/host/Session.h"

GraphicStateDefnObserver::GraphicStateDefnObserver(ILXUnknown* boss) : ActiveSelectionObserver(boss, kIID) {}

GraphicStateDefnObserver::~GraphicStateDefnObserver() = default;

void GraphicStateDefnObserver::AutoDetach()
{
    fLastSelection = nullptr;
    ActiveSelectionObserver::AutoDetach();
}

void GraphicStateDefnObserver::HandleSelectionChanged(const ISelectionMessage* message)
{
    fLastSelection = fCurrentSelection;

    const auto suite = QuerySuite<IGraphicAttributeSuite>();
    // Tested before the message, so that the panel is disabled even if the message does not name
    // the suite.
    if (!suite)
        return HandleDefinitionChange(nullptr, nullptr);
    if (message && !message->WasSuiteAffected(IGraphicAttributeSuite::kIID))
        return;

    // A selection message is no attribute message, so one of type kSelectionReplaced is made to
    // reach UpdateDefinition by the same route as an applied attribute. The temporary lives until
    // the call returns.
    if (const auto utils = UtilsBoss::QueryUtils<IGraphicStateUtils>())
        HandleDefinitionChange(suite,
                               utils->CreateAttrMessage(IGraphicAttrMessage::kSelectionReplaced, {}).get());
}

void GraphicStateDefnObserver::HandleSelectionAttributeChanged(const ISelectionMessage* message)
{
    if (!message || !message->WasSuiteAffected(IGraphicAttributeSuite::kIID))
        return;

    SelectionSuiteData* change = message->GetSuiteBroadcastData(IGraphicAttributeSuite::kIID);
    HandleDefinitionChange(QuerySuite<IGraphicAttributeSuite>(), static_cast<IGraphicAttrMessage*>(change));
}

void GraphicStateDefnObserver::HandleDefinitionChange(IGraphicAttributeSuite* suite,
                                                      IGraphicAttrMessage* message)
{
    const bool16 enable = suite != nullptr;
    // The exchange reports transitions alone: starting from true, a first null suite calls
    // EnableWidget(false), and a second one calls nothing.
    if (std::exchange(fWidgetIsEnabled, enable) != enable)
        EnableWidget(enable);
    if (suite && message)
        HandleChangeMessage(suite, message);
}

// Pure virtual in the class, so this body runs when an override calls it by its qualified name.
void GraphicStateDefnObserver::UpdateDefinition(IGraphicAttributeSuite* suite, IGraphicAttrMessage* message)
{
    const auto utils = UtilsBoss::QueryUtils<IGraphicStateUtils>();
    if (!suite || !utils)
        return;

    // One of the two is updated, even if the message concerns both.
    if (utils->IsFillActive())
        UpdateFillRenderData(suite, suite->GetFillRenderObject(suite->GetFillRenderClass()), message);
    else
        UpdateStrokeRenderData(suite, suite->GetStrokeRenderObject(suite->GetStrokeRenderClass()), message);
}

void GraphicStateDefnObserver::HandleChangeMessage(IGraphicAttributeSuite* suite, IGraphicAttrMessage* message)
{
    switch (message->GetType()) {
    case IGraphicAttrMessage::kAttributesApplied:
    case IGraphicAttrMessage::kSelectionReplaced: return UpdateDefinition(suite, message);
    case IGraphicAttrMessage::kStrokeAndFillSwapped: return UpdateSwapStrokeAndFill(suite, message);
    default: return;
    }
}
