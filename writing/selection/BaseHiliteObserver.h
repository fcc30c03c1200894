#pragma once

#include "core/selection/SelectionHighlightObserver.h"

/// Hears the highlight messages of the selection of its widget's view, and has the selection's highlighter
/// show each change in the view. It attaches once however often it is asked to.
class GIZMOTRAY_EXPORT BaseHiliteObserver : public SelectionHighlightObserver {
public:
    explicit BaseHiliteObserver(ILXUnknown* boss);
    BaseHiliteObserver(const BaseHiliteObserver&) = default;

    void Update(const ClassID& change, ISubject* subject, const LXIID& protocol, void* changedBy) override;
    void AutoAttach() override;
    void AutoDetach() override;
    ~BaseHiliteObserver() override;

protected:
    /// The view of the observer's own boss.
    InterfacePtr<IControlView> QueryControlView() override;

private:
    bool16 fAttached = false;
};
