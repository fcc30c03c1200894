/*
 * Reads and writes the two stored IDs, the widget first.
 */
#include "core/data/AssociatedWidgetAttributes.h"

#include "platform/host/Stream.h"

void AssociatedWidgetAttributes::ReadWrite(ILXStream* stream, ImplementationID)
{
    stream->XferID(fWidget);
    stream->XferID(fAction);
}
