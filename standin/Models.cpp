/*
 * Runs the installers of the models, in an order that counts at both ends: the session and the
 * widgets go first, and layout, text selection and story views go last, once the selection is
 * there.
 */
#include "standin/Models.h"

#include "standin/graphics/Port.h"
#include "standin/graphics/Theme.h"
#include "standin/host/Actions.h"
#include "standin/host/ClassPlugIns.h"
#include "standin/host/Commands.h"
#include "standin/host/Cursors.h"
#include "standin/host/Dispatcher.h"
#include "standin/host/Documents.h"
#include "standin/host/Files.h"
#include "standin/host/KeyFocusManager.h"
#include "standin/host/LayoutUtils.h"
#include "standin/host/PageAndAngleUtils.h"
#include "standin/host/PopupMenus.h"
#include "standin/host/Scrap.h"
#include "standin/host/Screens.h"
#include "standin/host/ServiceRegistry.h"
#include "standin/host/Session.h"
#include "standin/host/Shortcuts.h"
#include "standin/host/dialogs/Alerts.h"
#include "standin/host/dialogs/Dialogs.h"
#include "standin/host/documents/Presentations.h"
#include "standin/host/dragdrop/DragController.h"
#include "standin/host/layout/Layout.h"
#include "standin/host/layout/Picking.h"
#include "standin/host/objectstyles/ObjectStyles.h"
#include "standin/host/selection/GraphicState.h"
#include "standin/host/selection/Selection.h"
#include "standin/host/styles/StyleTables.h"
#include "standin/host/swatches/Swatches.h"
#include "standin/host/text/Story.h"
#include "standin/host/text/StoryView.h"
#include "standin/host/text/TextSelection.h"
#include "standin/host/text/TextUtils.h"
#include "standin/host/tracking/MouseWatching.h"
#include "standin/host/tracking/Tools.h"
#include "standin/host/tracking/Tracking.h"
#include "standin/host/values/Measurement.h"
#include "standin/palette/Panels.h"
#include "standin/toolkit/Splitter.h"
#include "standin/toolkit/Widgets.h"

// Nothing here checks the order, so a new installer has to be put into the right group by hand.
void standin::InstallModels()
{
    // These two define the boss classes that other models build on.
    InstallSession();
    InstallWidgets();

    // This block is in alphabetical order, not in order of need, so an installer here should not
    // count on another one of the block having run. One that does belongs after the block.
    InstallActions();
    InstallAlerts();
    InstallClassPlugIns();
    InstallCommands();
    InstallCursors();
    InstallDialogs();
    InstallDispatcher();
    InstallDocuments();
    InstallDragController();
    InstallFiles();
    InstallGraphicState();
    InstallKeyFocusManager();
    InstallLayoutUtils();
    InstallMeasurement();
    InstallMouseWatching();
    InstallObjectStyles();
    InstallPageAndAngleUtils();
    InstallPanels();
    InstallPicking();
    InstallPopupMenus();
    InstallPorts();
    InstallPresentations();
    InstallScrap();
    InstallScreens();
    // Has to stay ahead of the last three installers, which build on the boss classes of the
    // selection.
    InstallSelection();
    InstallServiceRegistry();
    InstallShortcuts();
    InstallSplitters();
    InstallStories();
    InstallStyleTables();
    InstallSwatches();
    InstallTextUtils();
    InstallTheme();
    InstallTools();
    InstallTracking();

    // These build on the selection's boss classes.
    InstallLayout();
    // Unlike the long block above, this last group is not alphabetical, so do not sort it in
    // passing.
    InstallTextSelection();
    InstallStoryViews();
}
