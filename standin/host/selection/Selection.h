#pragma once

#include "platform/host/selection/ConcreteSelection.h"
#include "platform/host/selection/SelectionUtils.h"

#include <vector>

namespace standin {

/// A model adds the suites that every selection offers to this class.
inline constexpr ClassID kSelectionManagerBoss = ClassID::Named("SelectionManagerBoss");
/// What a concrete selection has besides its IConcreteSelection: a subject, a queue and a list of extensions.
inline constexpr ClassID kConcreteSelectionBoss = ClassID::Named("ConcreteSelectionBoss");

/// Holds concrete selections, relays their messages to its own observers, and has them empty their queues in
/// idle time.
class SelectionManager : public CLXUnknown<ISelectionManager> {
public:
    explicit SelectionManager(ILXUnknown* boss) : CLXUnknown(boss) {}
    ~SelectionManager();

    void SetDataBase(IDataBase* dataBase) { fDataBase = dataBase; }
    /// Starts the selection on this manager's database. It is shut down when the manager ends.
    void Add(IConcreteSelection* selection, const UIDRef& owner = {});
    /// Null when there is none of that boss class.
    IConcreteSelection* Find(ClassID selectionClass) const;

    void DeselectAll(const R8Vector<ClassID>* keptClasses) override;
    IDataBase* GetDataBase() const override { return fDataBase; }
    bool16 SupportsInterface(LXIID suite) const override { return HasInterface(this, suite); }

private:
    IDataBase* fDataBase = nullptr;
    std::vector<InterfacePtr<IConcreteSelection>> fSelections;
};

class SelectionExtensions : public CLXUnknown<ISelectionBossControl> {
public:
    using CLXUnknown::CLXUnknown;

    /// Lists whatever stands on the boss under that ID as an extension.
    void Add(LXIID iid) { fIIDs.push_back(iid); }

    R8Vector<InterfacePtr<ISelectionExtension>> QueryExtensions() const override;
    LXIID GetExtensionIID(const ISelectionExtension* extension) const override;
    InterfacePtr<ISelectionExtension> QueryExtension(LXIID iid) const override;

    void SetTextSelectionBossClass(ClassID bossClass) override { fTextSelectionBossClass = bossClass; }
    ClassID GetTextSelectionBossClass() const override { return fTextSelectionBossClass; }
    void StartSelection() override;
    void StopSelection() override;
    bool16 IsSelectionStarted() const override { return fIsStarted; }
    /// The suite of the selection manager named by the protocol hears of it, with a pointer to the list.
    void BroadcastChange(const SuiteBroadcastDataList& affected, LXIID protocol, int32 flags) override;

private:
    R8Vector<LXIID> fIIDs;
    ClassID fTextSelectionBossClass;
    bool16 fIsStarted = false;
};

/// Gives a view a selection of its own.
class ViewSelectionOwner : public CLXUnknown<IViewSelectionOwner> {
public:
    explicit ViewSelectionOwner(ILXUnknown* boss, ISelectionManager* selection = nullptr)
        : CLXUnknown(boss), fSelection(Hold(selection))
    {
    }

    void SetSelection(ISelectionManager* selection) { fSelection = Hold(selection); }

    bool16 HasSelection() const override { return fSelection != nullptr; }
    InterfacePtr<ISelectionManager> QuerySelection() const override { return fSelection; }

private:
    InterfacePtr<ISelectionManager> fSelection;
};

/// A manager without concrete selections.
InterfacePtr<SelectionManager> NewSelectionManager(IDataBase* dataBase = nullptr,
                                                   ClassID bossClass = kSelectionManagerBoss);
/// Makes it, or with null none, the selection of the active context, which announces that and does not hold it.
void SetActiveSelection(const ISelectionManager* selection);

void InstallSelection();

} // namespace standin
