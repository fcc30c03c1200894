#pragma once

#include "platform/host/dialogs/SelectableDialog.h"
#include "sample/dialogs/Dialogs.h"

namespace sample {

/// The panel of a dialog whose pages are picked in a list box. It opens on the page that it last showed.
inline constexpr ClassID kSelectableDialogPanelBoss = ClassID::Named("SelectableDialogPanelBoss");
/// The same with a drop-down list.
inline constexpr ClassID kDropDownDialogPanelBoss = ClassID::Named("DropDownDialogPanelBoss");
/// One of the panels that such a dialog shows; its text is its name. A page's own class is like this one.
inline constexpr ClassID kDialogPageBoss = ClassID::Named("DialogPageBoss");

inline constexpr WidgetID kPageGroupID{301};
inline constexpr WidgetID kPageListID{302};
inline constexpr WidgetID kPageTitleID{303};

void DefineSelectableDialogs();

/// Files the resources of a page, under its widget ID, and registers its creator for the service.
void OfferPage(ServiceID service, const Widget& page, bool autoShow = true);
/// Files the order of the service's pages.
void OrderPages(ServiceID service, const std::vector<ClassID>& pageClasses);

// The panel of a dialog that shows the service's pages. With a list box it follows their heights.
Widget SelectableDialogPanel(const LXString& title, ServiceID service);
Widget DropDownDialogPanel(const LXString& title, ServiceID service);

} // namespace sample
