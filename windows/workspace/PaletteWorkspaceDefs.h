/*
 * Declares, as exported C strings, the words that code reading and writing workspaces shares, so
 * that both sides take a word from one definition and cannot drift apart in spelling. The
 * declarations carry no text: each is extern, and one source file has to define it, or code that
 * uses it fails to link. There is nothing to set up and no order of calls. Since including code
 * cannot see the text, the constants do not work in constant expressions, and a new wording needs
 * no change here.
 */
#pragma once

#include "core/plugin/Export.h"

/// The vocabulary of a workspace file. The base reader and writer use only the words of tab groups,
/// panels and control sets; the rest are for their subclasses.
namespace PaletteWorkspaceDefs {

// Elements.
GIZMOTRAY_EXPORT extern const char* const kPaletteWorkspaceXMLTag;
// Without extern, a const pointer at namespace scope would be private to each source file and
// would need an initialiser here. The first const protects the characters, the second keeps the
// pointer itself from being reassigned.
GIZMOTRAY_EXPORT extern const char* const kDockXMLTag;
GIZMOTRAY_EXPORT extern const char* const kDockedControlBarXMLTag;
GIZMOTRAY_EXPORT extern const char* const kDockedToolbarXMLTag;
GIZMOTRAY_EXPORT extern const char* const kTabPaneXMLTag;
GIZMOTRAY_EXPORT extern const char* const kControlBarPaneXMLTag;
GIZMOTRAY_EXPORT extern const char* const kControlBarXMLTag;
GIZMOTRAY_EXPORT extern const char* const kToolbarXMLTag;
GIZMOTRAY_EXPORT extern const char* const kTabGroupClusterXMLTag;
GIZMOTRAY_EXPORT extern const char* const kTabGroupXMLTag;
GIZMOTRAY_EXPORT extern const char* const kPanelXMLTag;
GIZMOTRAY_EXPORT extern const char* const kControlSetXMLTag;
GIZMOTRAY_EXPORT extern const char* const kDrawerXMLTag;
GIZMOTRAY_EXPORT extern const char* const kZEPWorkspaceBookmarkXMLTag;
GIZMOTRAY_EXPORT extern const char* const kZEPPaletteLeafXMLTag;
GIZMOTRAY_EXPORT extern const char* const kUserWorkspaceXMLTag;

// Attributes.
GIZMOTRAY_EXPORT extern const char* const kPaletteWorkspaceVersionTag;
// Ends in Tag as the elements above do, yet belongs to the attributes: pick a constant by its
// group, not by its suffix.
GIZMOTRAY_EXPORT extern const char* const kPaletteWorkspaceFeatureSetTag;
GIZMOTRAY_EXPORT extern const char* const kPaletteWorkspaceActiveNameTag;
GIZMOTRAY_EXPORT extern const char* const kNameXMLAttributeName;
GIZMOTRAY_EXPORT extern const char* const kIDXMLAttributeName;
GIZMOTRAY_EXPORT extern const char* const kVNTAExtensionIDAttributeName;
GIZMOTRAY_EXPORT extern const char* const kVisibleXMLAttributeName;
GIZMOTRAY_EXPORT extern const char* const kIsClosedXMLAttributeName;
GIZMOTRAY_EXPORT extern const char* const kNeverShownXMLAttributeName;
GIZMOTRAY_EXPORT extern const char* const kXCoordXMLAttributeName;
GIZMOTRAY_EXPORT extern const char* const kYCoordXMLAttributeName;
GIZMOTRAY_EXPORT extern const char* const kHeightXMLAttributeName;
GIZMOTRAY_EXPORT extern const char* const kWidthXMLAttributeName;
GIZMOTRAY_EXPORT extern const char* const kLocationXMLAttributeName;
GIZMOTRAY_EXPORT extern const char* const kActiveTabXMLAttributeName;
GIZMOTRAY_EXPORT extern const char* const kDetailLevelXMLAttributeName;
GIZMOTRAY_EXPORT extern const char* const kListBoxDetailLevelXMLAttributeName;
GIZMOTRAY_EXPORT extern const char* const kDockLocationXMLAttributeName;
GIZMOTRAY_EXPORT extern const char* const kDockModeXMLAttributeName;
GIZMOTRAY_EXPORT extern const char* const kTabPaneModeXMLAttributeName;
GIZMOTRAY_EXPORT extern const char* const kToolbarShapeXMLAttributeName;
GIZMOTRAY_EXPORT extern const char* const kTabPaneIconModeWidthXMLAttributeName;
GIZMOTRAY_EXPORT extern const char* const kActiveDrawerPanelXMLAttributeName;
GIZMOTRAY_EXPORT extern const char* const kTabPaneIndexXMLAttributeName;
GIZMOTRAY_EXPORT extern const char* const kTabPaneLayoutModeXMLAttributeName;
GIZMOTRAY_EXPORT extern const char* const kMinimizedXMLAttributeName;
GIZMOTRAY_EXPORT extern const char* const kZEPWorkspaceBookmarkDataXMLName;
GIZMOTRAY_EXPORT extern const char* const kConstrainedHeightXMLAttributeName;
GIZMOTRAY_EXPORT extern const char* const kConstrainedWidthXMLAttributeName;
GIZMOTRAY_EXPORT extern const char* const kResizeableXMLAttributeName;
GIZMOTRAY_EXPORT extern const char* const kDynamicPanelAttributeName;
GIZMOTRAY_EXPORT extern const char* const kUserWorkspaceAppVersionTag;
GIZMOTRAY_EXPORT extern const char* const kUserWorkspaceBuildNumberTag;

// Values of attributes.
GIZMOTRAY_EXPORT extern const char* const kTopLocationXMLAttributeValue;
// Match a value read from a file by its characters, as strcmp does. Between two const char*
// pointers, == compares addresses, so equal text stored elsewhere would not match.
GIZMOTRAY_EXPORT extern const char* const kBottomLocationXMLAttributeValue;
GIZMOTRAY_EXPORT extern const char* const kLeftLocationXMLAttributeValue;
GIZMOTRAY_EXPORT extern const char* const kRightLocationXMLAttributeValue;
GIZMOTRAY_EXPORT extern const char* const kToolbarShape_VerticalWide_AttributeValue;
GIZMOTRAY_EXPORT extern const char* const kToolbarShape_VerticalNarrow_AttributeValue;
GIZMOTRAY_EXPORT extern const char* const kToolbarShape_Horizontal_AttributeValue;
// Attribute names and values share one type, so the compiler accepts a value under the wrong
// attribute, such as a layout mode where a pane mode belongs.
GIZMOTRAY_EXPORT extern const char* const kTabPaneMode_Expanded_AttributeValue;
GIZMOTRAY_EXPORT extern const char* const kTabPaneMode_Icon_AttributeValue;
GIZMOTRAY_EXPORT extern const char* const kTabPaneLayoutMode_AutoFlow_AttributeValue;
GIZMOTRAY_EXPORT extern const char* const kTabPaneLayoutMode_Manual_AttributeValue;

// The file itself.
GIZMOTRAY_EXPORT extern const char* const kWorkspaceFileFilenameExtension;
// This is text, not a number. Using < on it would compare addresses, and strcmp goes character by
// character, which puts "10" before "9", so an ordering of versions has to parse them first.
GIZMOTRAY_EXPORT extern const char* const kCurrentPaletteWorkspaceVersionStr;

} // namespace PaletteWorkspaceDefs
