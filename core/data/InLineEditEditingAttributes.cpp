/*
 * Transfers three settings in a fixed order, the type as an int16.
 */
#include "core/data/InLineEditEditingAttributes.h"

#include "platform/host/Stream.h"

void InLineEditEditingAttributes::ReadWrite(ILXStream* stream, ImplementationID)
{
    stream->XferAsInt16(fEditWidgetType);
    stream->XferBool(fTakeKeyboardFocus);
    stream->XferBool(fIsEditable);
}
