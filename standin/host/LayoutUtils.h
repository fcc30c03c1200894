#pragma once

#include "platform/host/LayoutUtils.h"
#include "platform/toolkit/IControlView.h"
#include "standin/host/Bosses.h"

namespace standin {

/// Marks the boss of a presentation that shows a layout.
inline constexpr LXIID kLayoutPresentationMarkerIID = LXIID::Named("LayoutPresentationMarker");

class LayoutUtils : public CLXUnknown<ILayoutUtils> {
public:
    using CLXUnknown::CLXUnknown;

    void SetDefaultParent(IControlView* parent) { fDefaultParent = parent; }
    InterfacePtr<IControlView> QueryDefaultParent() const override { return Hold(fDefaultParent.Get()); }
    bool IsLayoutPresentation(IDocumentPresentation* presentation) const override;
    InterfacePtr<IWorkspaceObject> QueryCurrentWorkspace() const override;

private:
    WeakPtr<IControlView> fDefaultParent;
};

void InstallLayoutUtils();

} // namespace standin
