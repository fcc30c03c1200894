/*
 * Drives a text selection through the interfaces of its own boss, skipping a step whose interface
 * is missing. Startup keeps the owner that QuerySelectionSuite needs later. DeselectAll and
 * SelectAll go ahead only if SelectionExists finds a story.
 */
#include "writing/selection/BaseConcreteTextSelection.h"

#include "platform/host/selection/SelectionUtils.h"
#include "platform/host/text/TextSelection.h"

BaseConcreteTextSelection::~BaseConcreteTextSelection() = default;

void BaseConcreteTextSelection::Startup(IDataBase* dataBase, const UIDRef& owner)
{
    fDataBase = dataBase;
    fOwner = owner;
    if (InterfacePtr<ISelectionDataBase> holder{this})
        holder->SetDataBase(dataBase);
    if (InterfacePtr<ISelectionBossControl> control{this}) {
        // The class must be set before StartSelection, which has no argument to receive it.
        control->SetTextSelectionBossClass(GetTextSelectionBossID());
        control->StartSelection();
    }
    if (InterfacePtr<ITextSelectionObserverControl> observer{this})
        observer->Startup();
}

void BaseConcreteTextSelection::Shutdown()
{
    // Takes things down in the reverse order of Startup: the observer stops before the selection
    // that it observes, and the data is marked as shut down last.
    if (InterfacePtr<ITextSelectionObserverControl> observer{this})
        observer->Shutdown();
    if (InterfacePtr<ISelectionBossControl> control{this})
        control->StopSelection();
    if (InterfacePtr<ITextSelectionData> data{this})
        data->SetShutDown(true);
}

void BaseConcreteTextSelection::UpdateSelectionChangedBroadcastData()
{
    const InterfacePtr<ITextSelectionObserverControl> observer{this};
    if (!observer)
        return;

    // Copied out before the reset, so that the broadcast below still has the list while the
    // observer can already gather the next changes.
    const SuiteBroadcastDataList affected = observer->GetChangeData();
    observer->ResetChangeData();
    if (InterfacePtr<ISelectionBossControl> control{this})
        control->BroadcastChange(affected, kTextSelectionChangeIID, /*flags=*/0);
    observer->SetChangePending(true);
}

bool16 BaseConcreteTextSelection::SelectionExists() const
{
    const InterfacePtr<ITextSelectionData> data{this};
    if (!data)
        return false;

    data->GetStoryRef();
    return data->QuerySelectedStory() != nullptr;
}

void BaseConcreteTextSelection::DeselectAll()
{
    if (!SelectionExists())
        return;
    if (InterfacePtr<ITextSelectionSuite> suite{this})
        suite->Deselect();
}

void BaseConcreteTextSelection::SelectAll(IActiveContext*)
{
    if (!SelectionExists())
        return;
    if (InterfacePtr<SVTextNavigationSuite> suite{this})
        suite->SelectAll();
}

InterfacePtr<ILXUnknown> BaseConcreteTextSelection::QuerySelectionSuite(const LXIID& suite) const
{
    // Asks the boss of fOwner and not this one, so the result depends on the owner given to
    // Startup.
    const auto utils = UtilsBoss::QueryUtils<ISelectionUtils>();
    const auto selection = utils ? utils->QueryOwnerSelectionBoss(fOwner) : nullptr;
    return InterfacePtr<ILXUnknown>{selection, suite};
}
