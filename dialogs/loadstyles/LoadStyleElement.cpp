/*
 * Keeps the constructor's arguments as they are given; afterwards only the clash strategy and the
 * import status can change, through their setters.
 */
#include "dialogs/loadstyles/LoadStyleElement.h"

LoadStyleElement::LoadStyleElement(uint32 key, UID style, const LXString& name, LXIID protocol,
                                   uint32 importStatus, uint32 isClashing, int32 clashStrategy)
    : fKey(key),
      fName(name),
      fProtocol(protocol),
      fIsClashing(isClashing),
      fClashStrategy(clashStrategy),
      fImportStatus(importStatus),
      fStyle(style)
{
}
