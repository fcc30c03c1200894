/*
 * Writes the tab groups of a tab pane as XML and reads such XML back into a pane. SaveWorkspace
 * wraps the output of the group generator in a root element with a version, and RestoreWorkspace
 * parses text with a reader that is bound to the target pane. DefineWorkspace has to run first,
 * since it supplies the generator and the panel classes.
 */
#include "sample/windows/Workspace.h"

#include "platform/toolkit/TextControlData.h"
#include "sample/Widgets.h"
#include "standin/host/Bosses.h"
#include "standin/host/xml/XML.h"
#include "standin/palette/Panels.h"
#include "windows/palettes/PaletteRefUtils.h"
#include "windows/workspace/BasePaletteSAXHandler.h"
#include "windows/workspace/CPanelBasedXMLGenerator.h"
#include "windows/workspace/PaletteWorkspaceDefs.h"

using namespace PaletteWorkspaceDefs;
using namespace standin;

namespace sample {

namespace {

/// Reads every tab group into one tab pane, and takes a panel's element under either of its names.
class WorkspaceReader : public BasePaletteSAXHandler {
public:
    WorkspaceReader(ILXUnknown* boss, const PaletteRef& tabPane) : BasePaletteSAXHandler(boss)
    {
        // Set before parsing starts, so that the base class already has a palette to put the
        // groups in.
        SetActiveTopLevelPalette(tabPane);
    }

    void StartElement(const WideString& uri, const WideString& localName, const WideString& qualifiedName,
                      ISAXAttributes* attributes) override
    {
        // This tag is taken here, and all others go to the base class. EndElement must test for
        // the same tag, or a panel would be begun and never ended.
        if (qualifiedName == kZEPPaletteLeafXMLTag)
            BeginPanel(attributes);
        else
            BasePaletteSAXHandler::StartElement(uri, localName, qualifiedName, attributes);
    }

    void EndElement(const WideString& uri, const WideString& localName,
                    const WideString& qualifiedName) override
    {
        if (qualifiedName == kZEPPaletteLeafXMLTag)
            EndPanel();
        else
            BasePaletteSAXHandler::EndElement(uri, localName, qualifiedName);
    }
};

} // namespace

void DefineWorkspace()
{
    DefineBoss(kPaletteFactoryBoss).With<BasePaletteXMLGenerator>();
    DefineBoss(kPalettePanelBoss).Like(kPanelBoss).With<KSTextControlData>();
    // Modelled on the palette panel, so it has the text data as well.
    DefineBoss(kKitPanelBoss).Like(kPalettePanelBoss).With<Kit>().With<ControlSets>();
}

std::string SaveWorkspace(const PaletteRef& tabPane)
{
    const auto stream = Make<XMLOutStream>();
    auto* generator = As<BasePaletteXMLGenerator>(PaletteRefUtils::QueryXMLGenerator(kTabGroupPaletteType));

    stream->PushElement(kPaletteWorkspaceXMLTag,
                        {{kPaletteWorkspaceVersionTag, kCurrentPaletteWorkspaceVersionStr}},
                        /*onNewLine=*/true);
    // Groups are written in index order, so their order in the file is that in the pane. A pane
    // without groups gives a root element with nothing in it.
    for (uint16 n = 0; n < PaletteRefUtils::GetChildCountOfPalette(tabPane); ++n)
        generator->GenerateTabGroup(stream, PaletteRefUtils::GetNthChildOfPalette(tabPane, n));
    // Closes the root element, which must happen before the text is taken.
    stream->PopElement(/*onNewLine=*/true);
    return stream->GetText();
}

ErrorCode RestoreWorkspace(std::string_view file, const PaletteRef& tabPane)
{
    // The parser's error code goes straight back to the caller.
    return ParseXML(file, Make<WorkspaceReader>(tabPane));
}

} // namespace sample
