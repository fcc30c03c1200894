#pragma once

#include "core/plugin/Export.h"
#include "platform/host/Subject.h"
#include "platform/host/selection/SelectionManager.h"

class IControlView;

/// The base of observers that highlight the selection of one view, whether or not that is the active one.
/// A subclass names the view, and overrides Update to hear kHighlightMessageProtocol.
class GIZMOTRAY_EXPORT SelectionHighlightObserver : public CObserver {
public:
    /// The ID is the one under which the observer stands on its boss.
    SelectionHighlightObserver(ILXUnknown* boss, LXIID observerIID);

    void Update(const ClassID&, ISubject*, const LXIID&, void*) override {}
    /// Attaches to nothing unless the view, or a widget around it, has a selection.
    void AutoAttach() override;
    void AutoDetach() override;
    ~SelectionHighlightObserver() override;

protected:
    virtual void AttachToSelectionSubject(ISubject* subject);
    virtual void DetachFromSelectionSubject(ISubject* subject);
    /// May answer null.
    virtual InterfacePtr<IControlView> QueryControlView() = 0;

    /// An interface of the selection that is followed; null without one.
    InterfacePtr<ILXUnknown> QueryAbstractSelection(const LXIID& iid) const;

private:
    void LetGoOfSelection();

    LXIID fObserverIID;
    InterfacePtr<ISelectionManager> fSelection;
};
