/*
 * Holds the vocabulary of workspace files: element tags, attribute names and values, the filename
 * extension and the version. The generators and the SAX handlers both take their strings from
 * here, which keeps writing and reading in step. A changed string cuts off files saved before: the
 * reader ignores tags that it doesn't know, and uses defaults for attributes that it can't find.
 */
#include "windows/workspace/PaletteWorkspaceDefs.h"

namespace PaletteWorkspaceDefs {

// A const at namespace scope is private to its source file unless an earlier declaration makes it
// extern, so a new name needs one in the header too.
const char* const kPaletteWorkspaceXMLTag = "PaletteWorkspace";
const char* const kDockXMLTag = "Dock";
const char* const kDockedControlBarXMLTag = "DockedControlBar";
const char* const kDockedToolbarXMLTag = "DockedToolbar";
const char* const kTabPaneXMLTag = "TabPane";
const char* const kControlBarPaneXMLTag = "ControlBarPane";
const char* const kControlBarXMLTag = "ControlBar";
const char* const kToolbarXMLTag = "Toolbar";
const char* const kTabGroupClusterXMLTag = "TabGroupCluster";
const char* const kTabGroupXMLTag = "TabGroup";
const char* const kPanelXMLTag = "Panel";
const char* const kControlSetXMLTag = "ControlSet";
const char* const kDrawerXMLTag = "Drawer";
const char* const kZEPWorkspaceBookmarkXMLTag = "ZEPWorkspaceBookmark";
// GeneratePanelBeginTag writes panels under this tag, not under "Panel".
const char* const kZEPPaletteLeafXMLTag = "ZEPPaletteLeaf";
const char* const kUserWorkspaceXMLTag = "user-workspace";

const char* const kPaletteWorkspaceVersionTag = "version";
const char* const kPaletteWorkspaceFeatureSetTag = "FeatureSet";
const char* const kPaletteWorkspaceActiveNameTag = "ActiveName";
const char* const kNameXMLAttributeName = "name";
const char* const kIDXMLAttributeName = "id";
const char* const kVNTAExtensionIDAttributeName = "VNTAExtensionID";
// For panels and tab groups this counts only where "closed" is absent. For control sets it is the
// one that is written and read.
const char* const kVisibleXMLAttributeName = "visible";
const char* const kIsClosedXMLAttributeName = "closed";
const char* const kNeverShownXMLAttributeName = "NeverShown";
const char* const kXCoordXMLAttributeName = "x";
const char* const kYCoordXMLAttributeName = "y";
const char* const kHeightXMLAttributeName = "height";
const char* const kWidthXMLAttributeName = "width";
const char* const kLocationXMLAttributeName = "location";
// The value is a panel's widget ID, not an index.
const char* const kActiveTabXMLAttributeName = "activeTab";
const char* const kDetailLevelXMLAttributeName = "detailLevel";
// Independent of "detailLevel": each belongs to a controller of its own, and is checked against
// that controller's number of levels.
const char* const kListBoxDetailLevelXMLAttributeName = "listBoxDetailLevel";
const char* const kDockLocationXMLAttributeName = "dockLocation";
const char* const kDockModeXMLAttributeName = "dockMode";
const char* const kTabPaneModeXMLAttributeName = "tabPaneMode";
const char* const kToolbarShapeXMLAttributeName = "toolbarShape";
const char* const kTabPaneIconModeWidthXMLAttributeName = "widthIconMode";
const char* const kActiveDrawerPanelXMLAttributeName = "activeDrawerPanel";
const char* const kTabPaneIndexXMLAttributeName = "tabPaneIndex";
const char* const kTabPaneLayoutModeXMLAttributeName = "tabPaneLayoutMode";
const char* const kMinimizedXMLAttributeName = "minimized";
const char* const kZEPWorkspaceBookmarkDataXMLName = "bookmarkdata";
// Read only when "constrainedWidth" is there as well.
const char* const kConstrainedHeightXMLAttributeName = "constrainedHeight";
const char* const kConstrainedWidthXMLAttributeName = "constrainedWidth";
// The spelling is part of the file format, so correcting it would change what is written.
const char* const kResizeableXMLAttributeName = "resizeable";
// Its presence alone counts: even a value of "false" makes the reader ask for the panel.
const char* const kDynamicPanelAttributeName = "dynamicPanel";
const char* const kUserWorkspaceAppVersionTag = "application-version";
const char* const kUserWorkspaceBuildNumberTag = "build-number";

const char* const kTopLocationXMLAttributeValue = "top";
const char* const kBottomLocationXMLAttributeValue = "bottom";
const char* const kLeftLocationXMLAttributeValue = "left";
const char* const kRightLocationXMLAttributeValue = "right";
const char* const kToolbarShape_VerticalWide_AttributeValue = "verticalWide";
const char* const kToolbarShape_VerticalNarrow_AttributeValue = "verticalNarrow";
const char* const kToolbarShape_Horizontal_AttributeValue = "horizontal";
const char* const kTabPaneMode_Expanded_AttributeValue = "expanded";
const char* const kTabPaneMode_Icon_AttributeValue = "icon";
const char* const kTabPaneLayoutMode_AutoFlow_AttributeValue = "autoFlow";
const char* const kTabPaneLayoutMode_Manual_AttributeValue = "manual";

// The dot is included, so a name that is joined to this must not end in one.
const char* const kWorkspaceFileFilenameExtension = ".xml";
// This is text, not a number: compared as a string, "10.0" would come before it.
const char* const kCurrentPaletteWorkspaceVersionStr = "2.0";

} // namespace PaletteWorkspaceDefs
