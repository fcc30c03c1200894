#pragma once

#include "platform/host/Session.h"

class IControlView;
class IDocumentPresentation;

/// Utilities around the layout views and what stands in front.
class ILayoutUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1D03E};

    /// The parent of widgets that are made without one; its subject carries the changes of
    /// measurement unit to the whole application. May be null.
    virtual InterfacePtr<IControlView> QueryDefaultParent() const = 0;
    virtual bool IsLayoutPresentation(IDocumentPresentation* presentation) const = 0;
    /// The workspace of the active context; without one, that of the session.
    virtual InterfacePtr<IWorkspaceObject> QueryCurrentWorkspace() const = 0;
};
