/*
 * Counts references to objects that delete themselves when the last one goes, and hands a drawing
 * interrupter on to widget invalidation and a session service.
 */
#include "platform/host/Interruption.h"

#include "platform/host/Session.h"
#include "standin/toolkit/Widgets.h"

void grRefCountedObj::AddRef() const
{
    ++fCount;
}

void grRefCountedObj::Release() const
{
    if (--fCount == 0)
        delete this;
}

void DrawInterrupter::DoInterruptInvals(IControlView* view)
{
    standin::InvalidateWidget(view);
}

InterfacePtr<IInterruptContext> DrawInterrupter::QueryInterruptContext() const
{
    return QuerySessionService<IInterruptContext>();
}
