#pragma once

#include "platform/host/Strings.h"
#include "platform/toolkit/IControlView.h"
#include "platform/win32/Regions.h"

#include <functional>
#include <vector>

namespace standin {

/// What every widget has besides its view: a subject, a parent and a toolkit node.
inline constexpr ClassID kWidgetBoss = ClassID::Named("WidgetBoss");

/// A widget and those inside it, as a view resource describes them.
struct Widget {
    ClassID boss{};
    WidgetID id = kUnnamedWidgetID;
    LXRect frame{};
    /// Translated, and given to the boss's ITextControlData.
    LXString text{};
    FrameBinding binding = kBindNone;
    bool visible = true;
    bool enabled = true;
    RsrcID rsrcID = 0;
    PluginID rsrcPlugIn{};
    /// Sets whatever else the resource says, before the view reads itself and before it has children.
    std::function<void(IControlView*)> setUp{};
    std::vector<Widget> children{};
};

/// Makes the tree, as persistent objects if there is a database, and runs its DoPostCreate.
InterfacePtr<IControlView> Build(const Widget& tree, IDataBase* dataBase = nullptr);
InterfacePtr<IControlView> BuildWithoutPostCreate(const Widget& tree, IDataBase* dataBase);

/// The part of the widget's box, in window coordinates, that the widgets around it don't cut off.
RECT VisibleBoxOf(const IControlView* widget);
/// The middle of the widget, on the screen.
POINT ScreenCenterOf(const IControlView* widget);
/// Has the view of the object's boss, if there is one, drawn again.
void InvalidateWidget(const ILXUnknown* widget);
/// Empty when the boss has no text.
const LXString& TextOf(const ILXUnknown* widget);

void InstallWidgets();

} // namespace standin
