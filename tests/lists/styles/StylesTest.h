#pragma once

#include "platform/toolkit/PanelControlData.h"
#include "sample/styles/StyleDropDown.h"
#include "standin/host/Documents.h"
#include "standin/host/selection/Selection.h"
#include "standin/host/styles/StyleSuite.h"
#include "standin/host/styles/StyleTables.h"
#include "tests/support/HostTest.h"

/// An active document with the styles Body, and H1 and H2 in the group Heads, and with text selected.
class StylesTest : public HostTest, protected StyledDocument {
protected:
    UID body = table->AddStyle("Body");
    UID heads = table->AddGroup("Heads");
    UID h1 = table->AddStyle("H1", heads);
    UID h2 = table->AddStyle("H2", heads);
};
