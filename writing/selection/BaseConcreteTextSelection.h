#pragma once

#include "core/selection/CConcreteSelection.h"

/// The concrete selection of a text selection boss: it starts and stops the boss's selection and its
/// observer, and reaches the suites of the selection boss of its owner. The boss carries the text selection
/// data and suites that it asks.
class GIZMOTRAY_EXPORT BaseConcreteTextSelection : public CConcreteSelection {
public:
    using CConcreteSelection::CConcreteSelection;
    BaseConcreteTextSelection(const BaseConcreteTextSelection&) = default;

    void Startup(IDataBase* dataBase, const UIDRef& owner) override;
    void Shutdown() override;
    /// Each does nothing without a selected story.
    void DeselectAll() override;
    /// The context is not needed.
    void SelectAll(IActiveContext* context) override;
    /// Whether a story is selected.
    bool16 SelectionExists() const override;
    /// The suite of the owner's selection boss, or null.
    InterfacePtr<ILXUnknown> QuerySelectionSuite(const LXIID& suite) const override;
    /// Broadcasts the suites that the change affected, and has the change broadcast in idle time.
    void UpdateSelectionChangedBroadcastData() override;
    ~BaseConcreteTextSelection() override;

    /// The class of the boss that the selection is to make; none unless a subclass names one.
    virtual ClassID GetTextSelectionBossID() const { return kInvalidClass; }
    /// A picture of the selection for undo; none unless a subclass makes one.
    virtual InterfacePtr<ILXUnknown> CreateSnapshot() const { return nullptr; }
};
