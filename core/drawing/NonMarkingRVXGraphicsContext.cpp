#include "core/drawing/NonMarkingRVXGraphicsContext.h"

#include "platform/host/Session.h"

NonMarkingRVXGraphicsContext::NonMarkingRVXGraphicsContext(IControlView* view)
    : fProvider(QuerySessionService<IMeasuringPortProvider>()),
      fMeasuringObject(fProvider ? fProvider->QueryMeasuringObject() : nullptr),
      fViewPort(fMeasuringObject),
      fContext(fViewPort, view, /*clip=*/nullptr)
{
}

NonMarkingRVXGraphicsContext::~NonMarkingRVXGraphicsContext() = default;
