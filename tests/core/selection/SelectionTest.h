/*
 * Supplies tests with a document, a selection manager and a concrete selection that is little more
 * than a flag. Changes go through Select, which sets the flag, marks the change as pending in the
 * queue and then lets the base class announce it.
 */
#pragma once

#include "core/selection/CConcreteSelection.h"
#include "standin/host/Documents.h"
#include "standin/host/selection/Selection.h"
#include "tests/support/HostTest.h"

/// A selection of something or nothing.
struct PlainSelection : CConcreteSelection {
    using CConcreteSelection::CConcreteSelection;

    void Startup(IDataBase* dataBase, const UIDRef& owner) override
    {
        fDataBase = dataBase;
        fOwner = owner;
    }

    void Shutdown() override {}
    void DeselectAll() override { Select(false); }
    void SelectAll(IActiveContext*) override { Select(true); }
    bool16 SelectionExists() const override { return exists; }
    InterfacePtr<ILXUnknown> QuerySelectionSuite(const LXIID&) const override { return nullptr; }
    void UpdateSelectionChangedBroadcastData() override { Queue()->SetChangePending(true); }
    void Activate() override { ++activations; }

    // Callers here use the result unchecked, so the boss must still have its queue when Select
    // runs.
    ISelectionMessageQueue* Queue() const { return Peek<ISelectionMessageQueue>(this); }

    void Select(bool something)
    {
        exists = something;
        UpdateSelectionChangedBroadcastData();
        SelectionHasChanged();
    }

    bool exists = false;
    int32 activations = 0;
};

/// A selection manager of a new document, with one concrete selection.
struct DocumentSelection {
    DocumentSelection()
    {
        const auto boss = NewBoss(kConcreteSelectionBoss);
        concrete = Put<PlainSelection>(boss);
        manager->Add(concrete);
    }

    IDocument* document = NewDocument();
    // Built from the document, so it has to stay declared after it. Both are ready when the
    // constructor body adds the concrete selection.
    InterfacePtr<SelectionManager> manager = NewSelectionManager(GetDataBase(document));
    PlainSelection* concrete;
};
