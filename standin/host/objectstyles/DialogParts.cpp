/*
 * Runs the effects half of the object styles dialog: which target's container shows, which tree is
 * observed, and which categories a panel stands for. The current target isn't stored but read from
 * the visibility of the containers, so SetCurrentTarget is what changes it, and the drop-down list
 * is made to follow. The panel manager's records link panels to categories, which are checked
 * against the style being edited. Only the observed trees are remembered between calls, under
 * tokens.
 */
#include "standin/host/objectstyles/DialogParts.h"

#include "platform/host/Subject.h"
#include "platform/host/dialogs/DialogController.h"
#include "platform/host/dialogs/SelectableDialog.h"
#include "platform/toolkit/DropDownList.h"
#include "platform/toolkit/PanelControlData.h"
#include "platform/toolkit/tree/TreeView.h"
#include "standin/host/Bosses.h"
#include "standin/host/Holder.h"
#include "standin/host/Session.h"
#include "standin/host/objectstyles/ObjectStyles.h"

namespace standin {
namespace {

using Switcher = ISelectableDialogSwitcher;
using Target = IXPAttributeSuite::AttributeTarget;

auto ContainersOf(const ILXUnknown* dialog)
{
    return ChildrenOf(FindDescendant(dialog, kEffectsContainersPanelID));
}

int32 IndexOf(Target target)
{
    // Turns a target into a position that starts at 0, for the containers as well as for the
    // names.
    return target - IXPAttributeSuite::kTargetObject;
}

Target TargetAt(int32 index)
{
    return Peek<IXPUtils>(Utilities())->GetNthTarget(index);
}

Target CurrentTargetOf(const ILXUnknown* dialog)
{
    const auto containers = ContainersOf(dialog);
    const auto shown =
        std::ranges::find_if(containers, [](const auto& each) { return each->GetVisibleState(); });
    // The position of the first visible container gives the target: if the third is the first to
    // show, the index is 2, which is Fill. With none visible there is no single target.
    return shown == containers.end() ? IXPAttributeSuite::kTargetAll : TargetAt(shown - containers.begin());
}

std::vector<PanelInfoRecord> RecordsOf(const ILXUnknown* dialog)
{
    const InterfacePtr<IXPPanelManager> manager{dialog};
    std::vector<PanelInfoRecord> records;
    for (int32 i = 0; i < manager->GetNumPanelRecords(); ++i)
        records.push_back(manager->GetNthPanelRecord(i));
    return records;
}

NodeID FirstEffectIn(const ILXUnknown* dialog, const IControlView* container)
{
    for (const PanelInfoRecord& record : RecordsOf(dialog)) {
        // The order of the panel records decides which effect is first, not the order in the tree.
        // A record without a node in this container is passed over.
        if (NodeID node = Peek<IXPPanelManager>(dialog)->GetPanelNode(container, record.panelID);
            node.IsValid())
            return node;
    }
    return kInvalidNodeID;
}

class XPUIUtils : public CLXUnknown<IXPUIUtils> {
public:
    using CLXUnknown::CLXUnknown;

    // Throws std::out_of_range for a target outside the four named ones.
    LXString GetTargetName(Target target) const override { return kEffectTargetNames.at(IndexOf(target)); }
    void PrepareDialog(Switcher* dialog) override { SetCurrentTarget(dialog, IXPAttributeSuite::kTargetAll); }
    IControlView* GetCurrentContainer(Switcher* dialog) const override
    {
        return GetContainer(dialog, CurrentTargetOf(dialog));
    }
    IControlView* GetContainer(Switcher* dialog, Target target) const override
    {
        const auto containers = ContainersOf(dialog);
        return IsIndexIn(containers, IndexOf(target)) ? containers[IndexOf(target)].Get() : nullptr;
    }
    void SetCurrentTarget(Switcher* dialog, Target target) override
    {
        // Shows the target's container and hides the rest. For a target without a container
        // GetContainer gives null, which equals none of them, so all are hidden.
        for (const auto& container : ContainersOf(dialog))
            container->Show(container == GetContainer(dialog, target));
        // The list is changed without a notification, so that its observers don't take this for a
        // choice by the user.
        if (InterfacePtr<IDropDownListController> list{FindDescendant(dialog, kEffectTargetDropDownID)})
            list->Select(IndexOf(target), /*invalidate=*/true, /*notify=*/false);
    }

    void ReleaseObserver(IObserver* observer, Token token) override
    {
        // An unknown token, kNoToken included, makes an empty entry here that detaches nothing and
        // is erased below. The same happens for a tree that is already gone, as the pointer is
        // weak.
        if (ISubject* tree = fObservedTrees[token].Get())
            tree->DetachObserver(observer, ITreeViewController::kIID);
        fObservedTrees.erase(token);
    }
    Token RegisterObserver(Switcher* dialog, IObserver* observer, Token earlier, NodeID& effectToShow) override
    {
        // The earlier registration ends first, before the target can change, so an observer that
        // passes its last token is never left on the tree of the previous container.
        ReleaseObserver(observer, earlier);
        const InterfacePtr<IDropDownListController> list{FindDescendant(dialog, kEffectTargetDropDownID)};
        // A selection in the list wins over the container that shows. Without one, the current
        // target is set again, which brings the list in line.
        SetCurrentTarget(dialog, list && list->GetSelected() >= 0 ? TargetAt(list->GetSelected())
                                                                  : CurrentTargetOf(dialog));

        const IControlView* container = GetCurrentContainer(dialog);
        const InterfacePtr<ISubject> tree{FindDescendant(container, kEffectsTreeID)};
        // Without a tree nothing is attached, and effectToShow keeps the caller's value.
        if (!tree)
            return kNoToken;
        tree->AttachObserver(observer, ITreeViewController::kIID);
        effectToShow = FirstEffectIn(dialog, container);
        // Tokens count up and aren't reused, so an old token can't release a later registration.
        fObservedTrees[++fLastToken] = tree.Get();
        return fLastToken;
    }

private:
    std::map<Token, WeakPtr<ISubject>> fObservedTrees;
    Token fLastToken = kNoToken;
};

struct ObjStylesUIUtils : CLXUnknown<IObjStylesUIUtils> {
    using CLXUnknown::CLXUnknown;

    InterfacePtr<IObjectStyleSource> QueryStyleSource(const IActiveContext*) const override
    {
        return QuerySessionService<IObjectStyleSource>();
    }
    R8Vector<CategoryEntry> GetCategoryEntries(Switcher* dialog) const override
    {
        R8Vector<CategoryEntry> entries;
        // There is one entry for each record, in the manager's order. It counts as enabled as soon
        // as one of its categories is.
        for (const PanelInfoRecord& record : RecordsOf(dialog))
            entries.push_back(
                {record.panelID, HasEnabledCategory(dialog, record.categories), record.categories});
        return entries;
    }
    R8Vector<ClassID> GetPanelCategories(IDialogController* dialog, const LXString& panelName) const override
    {
        for (const PanelInfoRecord& record : RecordsOf(dialog)) {
            const InterfacePtr<IXPSelectablePanelHandler> effect{FindDescendant(dialog, record.panelID)};
            // Panels of different targets may share a name, so a panel with an effect handler must
            // also be for the current target. One without a handler matches by name alone.
            if (record.name == panelName && (!effect || effect->GetTarget() == CurrentTargetOf(dialog)))
                return record.categories;
        }
        return {};
    }
};

} // namespace

void EffectAttributeData::Clear()
{
    values.clear();
    states.clear();
}

void EffectAttributeData::SetApplyState(const LXString& panelName, Target target, ApplyState state)
{
    states[{panelName, target}] = state;
}

bool EffectAttributeData::IsOn(const LXString& panelName, Target target) const
{
    const auto found = states.find({panelName, target});
    // A state that was never set counts as not on, so Clear turns every effect off. The key
    // includes the target: the same panel can be on for the stroke and not for the fill.
    return found != states.end() && found->second == IXPSelectablePanelHandler::kEffectOn;
}

bool HasEnabledCategory(const ILXUnknown* dialog, const R8Vector<ClassID>& categories)
{
    // The style comes from the holder on the dialog's boss, so it must be set there beforehand.
    // Without a category list, or with no categories to look for, the answer is false.
    const InterfacePtr<IEnabledCategoryList> enabled{Peek<IEditedStyleHolder>(dialog)->Get()};
    return enabled && std::ranges::any_of(categories, [&](ClassID each) { return enabled->Contains(each); });
}

void InstallObjStylesDialogParts()
{
    DefineBoss(kObjStylesDialogDataBoss)
        .With<Holder<IDialogMode>>()
        .With<Holder<IEditedStyleHolder>>()
        .With<Holder<IEffectPickedFlag>>()
        .With<Holder<IOriginalStyleName>>()
        .With<Holder<IUIDData>>()
        .With<CategoryData>()
        .With<EffectAttributeData>();
    DefineBoss(kUtilsBoss).With<XPUIUtils>().With<ObjStylesUIUtils>();
}

} // namespace standin
