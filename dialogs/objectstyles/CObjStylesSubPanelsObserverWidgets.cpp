// Attaching to the panel's widgets, reading them and writing them.

#include "dialogs/objectstyles/CObjStylesSubPanelsObserver.h"
#include "platform/host/ClassIDList.h"
#include "platform/host/objectstyles/ObjStylesDialog.h"
#include "platform/host/swatches/SwatchWidgets.h"
#include "platform/host/swatches/Swatches.h"
#include "platform/toolkit/DropDownList.h"
#include "platform/toolkit/PanelControlData.h"
#include "platform/toolkit/Slider.h"
#include "platform/toolkit/TextControlData.h"

namespace {

/// The row of each blend mode, in their order. The rows left out are dividing lines.
constexpr std::array kBlendModeRows{0, 2, 3, 4, 5, 6, 8, 9, 11, 12, 13, 14, 16, 17, 18, 19};

// Redraws but does not notify, so that showing a style's settings is not taken for an edit by the
// user.
void SelectQuietly(const IControlView* dropDown, int32 index)
{
    if (InterfacePtr<IDropDownListController> controller{dropDown})
        controller->Select(index, /*invalidate=*/true, /*notify=*/false);
}

void AppendGradients(UIDList& entries, const ISwatchList* swatches)
{
    for (int32 i = 0; i < swatches->Length(); ++i) {
        const UIDRef swatch = swatches->GetNthSwatch(i);
        // A gradient is recognised by the class of its rendering object, not by its name.
        if (GetClass(Instantiate<IRenderingObjectData>(swatch)) == kGradientSwatchBoss)
            entries.push_back(swatch.uid);
    }
}

// Skips swatches that are already listed, so it has to run after the other entries have been
// added.
void AppendUnnamedSwatches(UIDList& entries)
{
    for (UID swatch : UtilsBoss::QueryUtils<ISwatchUtils>()->GetUnnamedSwatches(entries.GetDataBase())) {
        if (entries.Location(swatch) == kNotFound)
            entries.push_back(swatch);
    }
}

} // namespace

// The shared path of the four methods below. Detach with the same ID and protocol as were used to
// attach, or the attachment stays.
void CObjStylesSubPanelsObserver::SetAttached(const WidgetID& id, const LXIID& protocol, bool attach)
{
    const InterfacePtr<IPanelControlData> panel{this};
    if (attach)
        AttachToWidget(id, protocol, panel);
    else
        DetachFromWidget(id, protocol, panel);
}

void CObjStylesSubPanelsObserver::AttachDetachWidget(const WidgetID& id, const LXIID& protocol, bool16 attach)
{
    SetAttached(id, protocol, attach);
}

void CObjStylesSubPanelsObserver::AttachDetachDropDownList(const WidgetID& id, bool16 attach,
                                                           bool16 alsoPanelData)
{
    SetAttached(id, IStringListControlData::kIID, attach);
    // Pass the same alsoPanelData when attaching and detaching, since it decides whether the
    // second protocol is touched at all.
    if (alsoPanelData)
        SetAttached(id, IPanelControlData::kIID, attach);
}

void CObjStylesSubPanelsObserver::AttachDetachPopupSlider(const WidgetID& id, bool16 attach)
{
    // The control has a slider and a text value, and a change can come from either, so both
    // protocols are needed.
    SetAttached(id, ISliderControlData::kIID, attach);
    SetAttached(id, ITextControlData::kIID, attach);
}

void CObjStylesSubPanelsObserver::AttachDetachColorDropDown(const WidgetID& id, bool16 attach)
{
    // A colour drop-down is observed through its panel data, unlike an ordinary drop-down list,
    // which is observed through its strings.
    SetAttached(id, IPanelControlData::kIID, attach);
}

void CObjStylesSubPanelsObserver::InitializePopupClassWidget(const WidgetID& id)
{
    // The ID serves twice: to find the widget, and to tell the initializer which popup to fill.
    if (InterfacePtr<IPopupInitializer> popup{FindDescendant(this, id)})
        popup->InitializeClassPopup(id);
}

void CObjStylesSubPanelsObserver::InitializeLineEndPopupWidget(const WidgetID& id)
{
    if (InterfacePtr<IPopupInitializer> popup{FindDescendant(this, id)})
        popup->InitializeLineEndPopup(id, id == kLineStartPopupID ? IPopupInitializer::kLineStart
                                                                  : IPopupInitializer::kLineFinish);
}

ClassID CObjStylesSubPanelsObserver::GetDropDownListClassValue(const IControlView* widget) const
{
    const InterfacePtr<IDropDownListController> controller{widget};
    const InterfacePtr<IClassIDList> classes{widget};
    // The widget's class list runs parallel to its rows, so row 2 stands for the class at position
    // 2. A missing controller counts as no selection, and the test below keeps a negative index
    // away from GetClassAt.
    const int32 index = controller ? controller->GetSelected() : IDropDownListController::kNoSelection;
    return classes && index >= 0 ? classes->GetClassAt(index) : kInvalidClass;
}

int32 CObjStylesSubPanelsObserver::GetDropDownIndex(const IControlView* widget) const
{
    const InterfacePtr<IDropDownListController> controller{widget};
    // This is the row as displayed, dividing lines included; for blend modes, pass it through
    // BlendModeFromIndex.
    return controller ? controller->GetSelected() : IDropDownListController::kNoSelection;
}

LXString CObjStylesSubPanelsObserver::GetDropDownString(const IControlView* widget) const
{
    const InterfacePtr<IDropDownListController> controller{widget};
    const InterfacePtr<IStringListControlData> strings{widget};
    return controller && strings ? strings->GetString(controller->GetSelected()) : kNullString;
}

LXReal CObjStylesSubPanelsObserver::GetEditBoxValue(const IControlView* widget, bool16* isBlank) const
{
    const InterfacePtr<ITextValue> value{widget};
    // When the widget has no value, isBlank is not written, so the caller should give it a value
    // beforehand.
    return value ? value->GetTextAsValue(/*invalid=*/nullptr, isBlank) : 0;
}

bool16 CObjStylesSubPanelsObserver::GetCheckBoxValue(const IControlView* widget) const
{
    const InterfacePtr<ITriStateControlData> box{widget};
    // A missing box reads as unchecked. Use GetIsInUnknownState to find out whether a box is
    // mixed.
    return box && box->IsSelected();
}

bool16 CObjStylesSubPanelsObserver::GetIsInUnknownState(const IControlView* widget) const
{
    const InterfacePtr<ITriStateControlData> box{widget};
    return box && box->GetState() == ITriStateControlData::kMixed;
}

UIDRef CObjStylesSubPanelsObserver::GetColorUIDRef(const IControlView* widget) const
{
    const InterfacePtr<ISelectedUIDListData> selection{widget};
    // The emptiness test comes first because GetRef(0) needs an element to refer to.
    return selection && !selection->Get().empty() ? selection->Get().GetRef(0) : kInvalidUIDRef;
}

void CObjStylesSubPanelsObserver::SetTriState(ITriStateControlData::TriState state, const WidgetID& id)
{
    // Silent, like the other setters that write to a single control, so a panel can be filled
    // while its observer is attached.
    if (InterfacePtr<ITriStateControlData> box{FindDescendant(this, id)})
        box->SetState(state, /*invalidate=*/true, /*notify=*/false);
}

void CObjStylesSubPanelsObserver::SetPopupClassWidgetData(ClassID bossClass, const WidgetID& id)
{
    const IControlView* popup = FindDescendant(this, id);
    const InterfacePtr<IClassIDList> classes{popup};
    // The position in the class list is also the row to select.
    if (const int32 index = classes ? classes->GetPosition(bossClass) : kNotFound; index >= 0)
        SelectQuietly(popup, index);
}

void CObjStylesSubPanelsObserver::SetDropDownData(const LXString& text, const WidgetID& id)
{
    const IControlView* dropDown = FindDescendant(this, id);
    // Disabled rows are searched too, so a setting whose row cannot be picked at the moment is
    // still shown. The result is passed on even when the text is not found, unlike in
    // SetPopupClassWidgetData.
    if (InterfacePtr<IStringListControlData> strings{dropDown})
        SelectQuietly(dropDown, strings->GetIndex(text, /*skipDisabled=*/false));
}

void CObjStylesSubPanelsObserver::SetDropDownData(int32 index, const WidgetID& id)
{
    SelectQuietly(FindDescendant(this, id), index);
}

void CObjStylesSubPanelsObserver::SetEditBoxData(const LXReal& value, const WidgetID& id)
{
    if (InterfacePtr<ITextValue> box{FindDescendant(this, id)})
        box->SetTextFromValue(value, /*invalidate=*/true, /*notify=*/false);
}

void CObjStylesSubPanelsObserver::SetEditBoxControlState(ITextValue::TextControlState state, const WidgetID& id)
{
    // Changes the state of the box and leaves its value to SetEditBoxData.
    if (InterfacePtr<ITextValue> box{FindDescendant(this, id)})
        box->SetControlState(state, /*invalidate=*/true, /*notify=*/false);
}

void CObjStylesSubPanelsObserver::SetTextControlData(const LXString& text, const WidgetID& id)
{
    if (InterfacePtr<ITextControlData> data{FindDescendant(this, id)})
        data->SetString(text, /*invalidate=*/false, /*notify=*/false, /*asApplied=*/true);
}

int32 CObjStylesSubPanelsObserver::SetSwatchListData(UID selected, const WidgetID& id, bool16 withSpecials,
                                                     bool16 withInternal, bool16 withGradients)
{
    const auto utils = UtilsBoss::QueryUtils<ISwatchUtils>();
    const auto swatches = utils->QuerySwatchList(/*dataBase=*/nullptr);
    const IControlView* widget = FindDescendant(this, id);
    if (!swatches || !widget)
        return 0;

    IDataBase* dataBase = GetDataBase(swatches);
    // Done before the early return below, so the swatch is selected even if no extra entries are
    // wanted. The default swatch comes from the same list and therefore the same database.
    if (InterfacePtr<ISelectedUIDListData> selection{widget})
        selection->Set(UIDList{dataBase, {selected.IsValid() ? selected : swatches->GetDefaultSwatch()}});

    const auto ownerMode = QueryEnclosing<ISwatchListOwnerMode>(this);
    // The mode belongs to an enclosing owner, so unnamed swatches can be listed although the
    // caller passed no flag.
    const bool withUnnamed = ownerMode && ownerMode->Get() == kListsUnnamedSwatches;
    // Returning here leaves the widget's list of entries as it was, instead of setting it to an
    // empty one.
    if (!withSpecials && !withInternal && !withGradients && !withUnnamed)
        return 0;

    UIDList entries{dataBase};
    // This replaces the contents of the list, so it has to come before the steps that append.
    // Paper is then entry 0 and none is entry 1.
    if (withSpecials)
        entries.assign({swatches->GetPaperSwatch(), swatches->GetNoneSwatch()});
    if (withInternal)
        std::ranges::copy(utils->GetInternalSwatches(swatches), std::back_inserter(entries));
    if (withGradients)
        AppendGradients(entries, swatches);
    // Last, because it leaves out what the steps above have listed. With the two specials, three
    // gradients and four unnamed swatches of which one is already listed, the count is 2 + 3 + 3 =
    // 8.
    if (withUnnamed)
        AppendUnnamedSwatches(entries);

    if (InterfacePtr<IUIDListData> list{widget})
        list->Set(entries);
    // The count is of the entries gathered, whether or not the widget has a list to take them.
    return entries.Length();
}

void CObjStylesSubPanelsObserver::SetColorDropDownList(UID color, const WidgetID& id)
{
    const auto utils = UtilsBoss::QueryUtils<ISwatchUtils>();
    const auto swatches = utils->QuerySwatchList(/*dataBase=*/nullptr);
    if (!swatches)
        return;

    const IControlView* dropDown = FindDescendant(this, id);
    // Here the widget's UID list names the swatches to leave out, whereas SetSwatchListData uses
    // it for entries to add. It is filled before Setup, which sets up the drop-down and notifies.
    if (InterfacePtr<IUIDListData> leftOut{dropDown})
        leftOut->Set(utils->GetInternalSwatches(swatches));
    if (InterfacePtr<IColorListControlData> colors{dropDown})
        colors->Setup(GetUIDRef(swatches), ISwatchList::kIID, IColorListControlData::kOmitCustom, color);
}

void CObjStylesSubPanelsObserver::UpdateWidget(const WidgetID& id, bool16 enable)
{
    IControlView* view = FindDescendant(this, id);
    // The two negations reduce both values to true or false, so different non-zero values count as
    // equal. A widget that is already in the wanted state is not touched.
    if (!view || !view->GetEnableState() == !enable)
        return;
    if (enable)
        view->Enable();
    else
        view->Disable();
}

LXBlendingMode CObjStylesSubPanelsObserver::BlendModeFromIndex(int32 index)
{
    // A row's place in the table is its mode: row 8 is at place 6 and gives mode 6. Row 7 is a
    // dividing line, so the search gives the negative kNotFound, which is raised to 0. No
    // selection ends up as mode 0 in the same way.
    return static_cast<LXBlendingMode>(std::max(IndexIn(kBlendModeRows, index), 0));
}

int32 CObjStylesSubPanelsObserver::IndexFromBlendMode(LXBlendingMode mode)
{
    const auto position = static_cast<int32>(mode);
    // The range is tested before the table is read. Mode 6 gives row 8, and mode 16 lies past the
    // sixteen entries and gives kNotFound.
    return IsIndexIn(kBlendModeRows, position) ? kBlendModeRows[position] : kNotFound;
}
