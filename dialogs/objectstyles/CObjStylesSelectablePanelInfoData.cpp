/*
 * Passes the boss on; the header sets the fields' defaults.
 */
#include "dialogs/objectstyles/CObjStylesSelectablePanelInfoData.h"

CObjStylesSelectablePanelInfoData::CObjStylesSelectablePanelInfoData(ILXUnknown* boss) : CLXUnknown(boss) {}
