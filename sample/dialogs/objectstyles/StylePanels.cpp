/*
 * Describes the dialog's panels in one table and answers the host's questions about them from it.
 * A panel's index in the table yields its widget ID, its tree node and its record, and
 * StylePanelManager translates between these forms. LoadPanels builds the pages, and each page but
 * the general one gets its PanelData and a PanelObserver, which carries the strength between the
 * field and the edited style. DefineStylePanels must run before the pages are built, because they
 * use the boss it defines.
 */
#include "sample/dialogs/objectstyles/StylePanels.h"

#include "dialogs/objectstyles/CObjStylesSelectablePanelInfoData.h"
#include "dialogs/objectstyles/ObjStylesSelDialogNodeID.h"
#include "lists/nodes/NodeIDs.h"
#include "platform/toolkit/PanelControlData.h"
#include "sample/dialogs/SelectableDialogs.h"
#include "sample/fields/Fields.h"
#include "standin/host/Bosses.h"
#include "standin/host/Resources.h"
#include "standin/host/objectstyles/DialogParts.h"
#include "standin/host/objectstyles/ObjectStyles.h"

#include <span>

using namespace standin;

namespace sample {
namespace {

using Target = IXPAttributeSuite::AttributeTarget;

constexpr ClassID kStylePanelBoss = ClassID::Named("StylePanelBoss");
// Panel IDs run from 7000 to 7008 for the nine panels, clear of the strength field's 7100.
constexpr uint32 kFirstPanelID = 7000;
constexpr Target kObject = IXPAttributeSuite::kTargetObject;
// The stroke panel gets a row only in the container whose integer equals this number.
constexpr Target kStroke{2};

// Of the host's effects, by their numbers.
constexpr int32 kDropShadowEffect = 1;
constexpr int32 kBevelEmbossEffect = 2;
constexpr int32 kInnerShadowEffect = 3;

// The order must match the StylePanel enumeration, because the index is the panel's identity
// everywhere. Drop Shadow is listed twice under one name, and only the target tells the two apart.
const StylePanelInfo kPanels[] = {
    {kCategoryTreeID, kGeneralPanelName, "General"},
    {kCategoryTreeID, kFillPanelName, "Fill", {ClassID::Named("FillColor"), ClassID::Named("FillTint")}},
    {kCategoryTreeID, "StrokePanelName", "Stroke", {ClassID::Named("Stroke")}},
    {kCategoryTreeID, "CornersPanelName", "Corners", {ClassID::Named("Corners")}},
    {kExtraCategoryTreeID, "ExportPanelName", "Export", {ClassID::Named("Export")}},
    {kEffectsTreeID,
     kDropShadowPanelName,
     "Drop Shadow",
     {EffectCategoryOf(kObject, kDropShadowEffect)},
     kObject},
    {kEffectsTreeID,
     kInnerShadowPanelName,
     "Inner Shadow",
     {EffectCategoryOf(kObject, kInnerShadowEffect)},
     kObject},
    {kEffectsTreeID,
     kBevelEmbossPanelName,
     "Bevel and Emboss",
     {EffectCategoryOf(kObject, kBevelEmbossEffect)},
     kObject},
    {kEffectsTreeID,
     kDropShadowPanelName,
     "Drop Shadow",
     {EffectCategoryOf(kStroke, kDropShadowEffect)},
     kStroke},
};
constexpr int32 kPanelCount = std::size(kPanels);

// Copies the table's entry into the fields of the base class. Fill, Stroke and Corners count as
// base group, while Export and the effects do not; GetNthPanelRecord applies the same rule.
struct PanelData : CObjStylesSelectablePanelInfoData {
    PanelData(ILXUnknown* boss, int32 panel) : CObjStylesSelectablePanelInfoData(boss)
    {
        fAssociatedCategories = InfoOf(panel).categories;
        fIsBaseGroup = InfoOf(panel).tree == kCategoryTreeID;
        fPanelClassID = GetClass(boss);
        fPanelWidgetID = StylePanelID(panel);
        fPanelName = InfoOf(panel).name;
    }
};

// Put only on the pages of effects, to tell which target the page edits.
struct EffectHandler : CLXUnknown<IXPSelectablePanelHandler> {
    EffectHandler(ILXUnknown* boss, int32 panel) : CLXUnknown(boss), panel(panel) {}

    WidgetID GetPanelWidgetID() const override { return StylePanelID(panel); }
    Target GetTarget() const override { return InfoOf(panel).target; }

    int32 panel;
};

class PanelObserver : public CObjStylesSubPanelsObserver {
public:
    using CObjStylesSubPanelsObserver::CObjStylesSubPanelsObserver;

    // Attaches to the field and then fills it from the style. AutoDetach must name the same widget
    // and interface, or the attachment would stay behind.
    void AutoAttach() override
    {
        AttachDetachWidget(kStrengthFieldID, ITextControlData::kIID, /*attach=*/true);
        InitializeData();
    }
    void AutoDetach() override
    {
        AttachDetachWidget(kStrengthFieldID, ITextControlData::kIID, /*attach=*/false);
    }
    // The new strength is stored as an attribute before the dialog is told, so that the dialog
    // finds it already in place.
    void Update(const ClassID&, ISubject* subject, const LXIID&, void*) override
    {
        const XPAttributeValue strength{.real = GetEditBoxValue(Peek<IControlView>(subject))};
        SetXPAttributeData(UtilsBoss::QueryUtils<IXPUtils>()->CreateAttribute(kStrengthAttribute, strength));
        SendMsgToParentSelectableDialog();
    }

protected:
    void PrivateInitializeData() override
    {
        // While no style is held, the field keeps what it shows.
        if (const auto holder = QueryEnclosing<IEditedStyleHolder>(this); holder->Get())
            SetEditBoxData(EffectAttributeOf(holder->Get(), kStrengthAttribute).real, kStrengthFieldID);
    }
};

Widget PanelWidget(int32 panel)
{
    Widget widget{kDialogPageBoss, StylePanelID(panel), {0, 0, 240, 120}};
    // The general page is only a line of text. It keeps the plain page boss, and so has no
    // observer, no panel data and no strength field.
    if (panel == kGeneralStylePanel) {
        widget.children = {
            {kStaticTextBoss, kUnnamedWidgetID, {0, 8, 240, 32}, "Check what the style applies."}};
        return widget;
    }

    widget.boss = kStylePanelBoss;
    widget.children = {Label({0, 8, 80, 32}, "Strength", kStrengthFieldID),
                       NumberField(kPercentFieldBoss, kStrengthFieldID, {84, 8, 164, 32}, 0, 0, 100)};
    // Runs once the view exists, because the data and the handler are built on its boss. The panel
    // is captured by value, as this function has returned by then.
    widget.setUp = [=](IControlView* view) {
        Put<PanelData>(view, PanelData::kIID, panel);
        if (InfoOf(panel).tree == kEffectsTreeID)
            Put<EffectHandler>(view, EffectHandler::kIID, panel);
    };
    return widget;
}

} // namespace

// The index is not checked here and must be from 0 to kPanelCount - 1. GetPanelName tests its
// index first for that reason.
const StylePanelInfo& InfoOf(int32 panel)
{
    return kPanels[panel];
}

WidgetID StylePanelID(int32 panel)
{
    return WidgetID{kFirstPanelID + panel};
}

// An effect's node carries its target as well as its name; otherwise panels 5 and 8, both Drop
// Shadow, would have equal nodes and GetPanelIndex would find 5 for both.
NodeID NodeOfStylePanel(int32 panel)
{
    const StylePanelInfo& info = InfoOf(panel);
    if (info.tree == kEffectsTreeID)
        return EffectsDlgNodeID::Create(info.name, info.target);
    return ObjStylesSelDialogNodeID::Create(/*isHierarchy=*/false, {}, info.categories, info.name);
}

// A tree within an effects container is known by the container's target, any other tree by its own
// ID. The object target gives panels 5, 6 and 7, the stroke target gives 8, and the extra tree
// gives 4.
std::vector<int32> PanelsInTree(const ILXUnknown* tree)
{
    const WidgetID id = Peek<IControlView>(tree)->GetWidgetID();
    const auto target = QueryOwnOrEnclosing<IIntegerData>(tree);
    std::vector<int32> panels;
    for (int32 panel = 0; panel < kPanelCount; ++panel) {
        if (target ? InfoOf(panel).target == target->Get() : InfoOf(panel).tree == id)
            panels.push_back(panel);
    }
    return panels;
}

ITriStateControlData::TriState EffectStateOf(const ILXUnknown* dialog, int32 panel)
{
    const StylePanelInfo& info = InfoOf(panel);
    // The category is asked first, because on or off has a meaning only while the style takes
    // charge of the effect.
    if (!HasEnabledCategory(dialog, info.categories))
        return ITriStateControlData::kMixed;
    return As<EffectAttributeData>(dialog)->IsOn(info.name, info.target) ? ITriStateControlData::kSelected
                                                                         : ITriStateControlData::kUnselected;
}

// Starts at the number of pages already there, so a second call adds none. Adding each at the end
// keeps the switcher's indexes equal to the table's.
void StylePanelManager::LoadPanels()
{
    const InterfacePtr<ISelectableDialogSwitcher> switcher{this};
    for (int32 panel = switcher->GetNumDialogPanels(); panel < kPanelCount; ++panel)
        switcher->AddDialogPanel(Build(PanelWidget(panel)), InfoOf(panel).name, switcher->kLastPosition,
                                 /*inList=*/true);
}

WidgetID StylePanelManager::GetPanelWidgetID(int32 index) const
{
    return IsIndexIn(std::span{kPanels}, index) ? StylePanelID(index) : kInvalidWidgetID;
}

// The subtraction is unsigned, so an ID below the first wraps round and the cast makes it
// negative: 6999 gives -1, which the range check turns down. 7003 gives 3, and 7009 gives 9, one
// past the last panel.
int32 StylePanelManager::GetPanelIndex(const WidgetID& panel) const
{
    const auto index = static_cast<int32>(panel.Get() - kFirstPanelID);
    return IsIndexIn(std::span{kPanels}, index) ? index : kNotFound;
}

int32 StylePanelManager::GetNumPanelRecords() const
{
    return kPanelCount;
}

LXString StylePanelManager::GetPanelName(const WidgetID& panel) const
{
    const int32 index = GetPanelIndex(panel);
    return index == kNotFound ? "" : InfoOf(index).name;
}

IControlView* StylePanelManager::GetPanelView(const WidgetID& panel)
{
    return FindDescendant(this, panel);
}

PanelInfoRecord StylePanelManager::GetNthPanelRecord(int32 index) const
{
    const StylePanelInfo& info = InfoOf(index);
    return {.name = info.name,
            .panelID = StylePanelID(index),
            .categories = info.categories,
            .isBaseGroup = info.tree == kCategoryTreeID};
}

// An unknown ID gives kNotFound, which is in no tree's list, so NodeOfStylePanel is not reached
// with it. A known panel whose row is in another tree gives the invalid node too.
NodeID StylePanelManager::GetPanelNode(const IControlView* tree, const WidgetID& panel) const
{
    const int32 index = GetPanelIndex(panel);
    return IndexIn(PanelsInTree(tree), index) == kNotFound ? kInvalidNodeID : NodeOfStylePanel(index);
}

int32 StylePanelManager::GetPanelIndex(const NodeID& node) const
{
    for (int32 panel = 0; panel < kPanelCount; ++panel) {
        if (NodeOfStylePanel(panel) == node)
            return panel;
    }
    return kNotFound;
}

void DefineStylePanels()
{
    DefineBoss(kStylePanelBoss).Like(kDialogPageBoss).With<PanelObserver>();
    // The names serve as keys whose translations are the titles. Drop Shadow comes up twice, with
    // the same pair each time.
    for (const StylePanelInfo& info : kPanels)
        The<Resources>().AddTranslation(info.name, info.title);
}

} // namespace sample
