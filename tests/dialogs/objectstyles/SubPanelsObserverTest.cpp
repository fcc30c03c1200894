/*
 * Drives the observer behind an object style sub-panel directly, on the fill panel of a loaded
 * dialog, and checks what it does to the panel, the style and a small drop-down list. The observer
 * under test writes its callbacks into a log, so a test can tell a silent change from one that was
 * heard. The fixture loads the panels, gives them the style to edit and adds the list before it
 * attaches the observer. A second fixture adds a document with swatches for the color lists.
 */
#include "platform/host/swatches/SwatchWidgets.h"
#include "platform/toolkit/DropDownList.h"
#include "sample/controls/Controls.h"
#include "sample/swatches/Swatches.h"
#include "standin/host/ActiveContext.h"
#include "standin/host/ClassPlugIns.h"
#include "standin/host/Documents.h"
#include "standin/host/Holder.h"
#include "standin/host/Session.h"
#include "standin/host/swatches/Swatches.h"
#include "tests/dialogs/objectstyles/ObjectStylesTest.h"

namespace {

// The using-declarations make the base's members callable from the tests. The overrides do no work
// of their own but note that they were called, so the order and number of calls can be compared.
struct OpenObserver : CObjStylesSubPanelsObserver {
    using Base = CObjStylesSubPanelsObserver;
    using Base::AttachDetachDropDownList, Base::BlendModeFromIndex, Base::GetColorUIDRef,
        Base::GetDropDownListClassValue, Base::GetDropDownString, Base::IndexFromBlendMode,
        Base::InitializeData, Base::RemoveAttributeForAnyStateHandling, Base::SetDropDownData,
        Base::SetGraphicAttributeData, Base::SetPopupClassWidgetData, Base::SetSwatchListData,
        Base::UpdateWidget;
    using Base::Base;
    using Base::InitializeLineEndPopupWidget, Base::InitializePopupClassWidget, Base::SetColorDropDownList;

    void Update(const ClassID&, ISubject*, const LXIID&, void*) override { calls.push_back("update"); }
    void PrivateInitializeData() override
    {
        // Notes whether the panel's subject is silenced while the fields are being filled. A "fill
        // aloud" in the log means that filling would notify observers.
        calls.push_back(Peek<ISubject>(this)->IsSilenced() ? "fill" : "fill aloud");
    }
    void PrivatePostInitializeData() override { calls.push_back("post"); }

    std::vector<std::string> calls;
};

struct SubPanel : ObjectStylesTest {
    static constexpr WidgetID kListID{1};

    SubPanel()
    {
        // PanelOf searches the widget tree, so the panels are loaded before the fill panel is
        // looked up. The list is a member initializer and therefore already exists when it is
        // added here.
        switcher->LoadDialogPanels();
        Peek<IEditedStyleHolder>(panel)->Set(Hold(style));
        fill = PanelOf(kFillStylePanel);
        Peek<IPanelControlData>(fill)->AddWidget(list);
        observer = Put<OpenObserver>(fill);
    }

    InterfacePtr<IControlView> list = Build(DropDown(kListID, {0, 40, 100, 64}, {"Round", "Square"}));
    IControlView* fill;
    OpenObserver* observer;
};

TEST_F(SubPanel, IsEnabledByAnyOneOfItsCategories)
{
    observer->InitializeData();
    // The style starts without categories, so the panel and its heading are both off. The subject
    // was silenced for the fill and must be audible again afterwards.
    EXPECT_FALSE(fill->IsEnabled() || Find(kPanelHeadingID)->IsEnabled() || Peek<ISubject>(fill)->IsSilenced());

    Peek<IEnabledCategoryList>(style)->Add(InfoOf(kFillStylePanel).categories.back());
    // A subject that was already silent has to stay so: the observer restores the state it found
    // and doesn't just switch the silence off.
    Peek<ISubject>(fill)->Silence(true);
    observer->InitializeData();
    EXPECT_TRUE(fill->IsEnabled() && Find(kPanelHeadingID)->IsEnabled() && Peek<ISubject>(fill)->IsSilenced());
    // There is no "post" here, since the panel has no any-state mode; the next test attaches one
    // and gets it.
    EXPECT_THAT(observer->calls, ElementsAre("fill", "fill"));
}

TEST_F(SubPanel, AnAttributeLeavesTheAnyStateOnlyWhereTheDialogAllowsThatState)
{
    const auto attribute = UtilsBoss::QueryUtils<IXPUtils>()->CreateAttribute(1, {});
    const ClassID attributeClass = GetClass(attribute);
    const InterfacePtr<IStyleAttributeList> attributes{style, kGraphicAttributesIID};
    const IClassIDList* anyState = Put<ClassIDList>(panel, kAnyStateListIID);

    observer->SetGraphicAttributeData(attribute);
    observer->RemoveAttributeForAnyStateHandling(attributeClass);
    // The second removal finds no attribute left. It must not enter the class in the any-state
    // list again, or a leftover entry could still be found after the single set at the end of this
    // test.
    observer->RemoveAttributeForAnyStateHandling(attributeClass);
    EXPECT_EQ(attributes->GetCount(), 0);

    // Without a mode on the panel the attribute goes into the style, but its class keeps its place
    // in the any-state list.
    observer->SetGraphicAttributeData(attribute);
    EXPECT_EQ(attributes->GetCount(), 1);
    EXPECT_EQ(anyState->GetPosition(attributeClass), 0);

    Put<Holder<IAnyStateMode>>(panel)->Set(kAllowsAnyState);
    observer->InitializeData();
    EXPECT_THAT(observer->calls, ElementsAre("fill", "post"));
    // Even where the mode allows it, leaveAnyState=false holds the class in the list. The call
    // after it uses the default and takes the class out.
    observer->SetGraphicAttributeData(attribute, /*leaveAnyState=*/false);
    EXPECT_EQ(anyState->GetPosition(attributeClass), 0);
    observer->SetGraphicAttributeData(attribute);
    EXPECT_EQ(anyState->GetPosition(attributeClass), kNotFound);
}

TEST_F(SubPanel, SetsADropDownWithoutHearingOfIt)
{
    // The class list runs parallel to the rows: "Round" is class 10 and "Square" is class 11.
    IClassIDList* classes = Put<ClassIDList>(list);
    classes->Add(ClassID{10});
    classes->Add(ClassID{11});
    observer->AttachDetachDropDownList(kListID, /*attach=*/true);

    observer->SetDropDownData("Square", kListID);
    // Class 12 has no row, and the selection stays on "Square", class 11. An unknown string is
    // treated differently: "Oval" below clears the selection, which then reads as kInvalidClass
    // and an empty string.
    observer->SetPopupClassWidgetData(ClassID{12}, kListID);
    EXPECT_EQ(observer->GetDropDownListClassValue(list), ClassID{11});
    observer->SetPopupClassWidgetData(ClassID{10}, kListID);
    EXPECT_EQ(observer->GetDropDownString(list), "Round");
    observer->SetDropDownData("Oval", kListID);
    EXPECT_EQ(observer->GetDropDownListClassValue(list), kInvalidClass);
    EXPECT_EQ(observer->GetDropDownString(list), "");
    observer->SetDropDownData(0, WidgetID{404});
    EXPECT_THAT(observer->calls, IsEmpty());

    // A selection made past the observer is heard, which proves that it was attached while the
    // calls above stayed silent. After detaching, the next selection adds nothing, so a single
    // "update" remains.
    Peek<IDropDownListController>(list)->Select(1);
    observer->AttachDetachDropDownList(kListID, /*attach=*/false);
    Peek<IDropDownListController>(list)->Select(0);
    EXPECT_THAT(observer->calls, ElementsAre("update"));
}

TEST_F(SubPanel, SwitchesAWidgetEvenInADisabledPanel)
{
    fill->Disable();
    for (bool enable : {false, true}) {
        // False comes first, so the second pass has to switch the list back on while its panel is
        // still disabled.
        observer->UpdateWidget(kListID, enable);
        EXPECT_EQ(list->GetEnableState(), enable);
    }
}

TEST_F(SubPanel, OnlyOnePopupIsOfALinesStart)
{
    struct NotingPopup : CLXUnknown<IPopupInitializer> {
        using CLXUnknown::CLXUnknown;
        void InitializeClassPopup(const WidgetID&) override { filledWith = "classes"; }
        void InitializeLineEndPopup(const WidgetID&, LineEnd end) override
        {
            filledWith = end == kLineStart ? "starts" : "finishes";
        }
        std::string filledWith;
    };
    // A reference into the popup initializer, so that it shows the effect of the latest call. The
    // initializer must stay on the list for as long as this is read.
    const std::string& filledWith = Put<NotingPopup>(list)->filledWith;

    observer->InitializePopupClassWidget(kListID);
    EXPECT_EQ(filledWith, "classes");
    observer->InitializeLineEndPopupWidget(kListID);
    EXPECT_EQ(filledWith, "finishes");
    // The widget's ID decides which end is meant: kListID gave "finishes", and the same list under
    // this ID gives "starts".
    list->SetWidgetID(WidgetID{113222});
    observer->InitializeLineEndPopupWidget(list->GetWidgetID());
    EXPECT_EQ(filledWith, "starts");
}

// The members depend on one another in order: the document, then its swatch list, then the swatch
// added to that list. The constructor body runs last and makes the document the one that the
// session's active context answers with.
struct SubPanelWithSwatches : SubPanel {
    SubPanelWithSwatches()
    {
        As<ActiveContext>(Session()->GetActiveContext())->SetContextInterface(IDocument::kIID, document);
        swatches.AddSpecialSwatches();
        As<SwatchKind>(Instantiate<ILXUnknown>(internal))->kind = ISwatchKind::kInternal;
    }

    const IDocument* document = NewDocument();
    SwatchList& swatches = SwatchesOf(GetDataBase(document));
    UIDRef internal = swatches.Add("Internal");
};

TEST_F(SubPanelWithSwatches, AColorDropDownListsAllButTheInternalOnes)
{
    constexpr WidgetID kColorsID{2};
    const auto colors = Build({kColorDropDownBoss, kColorsID, {0, 70, 100, 94}});
    Peek<IPanelControlData>(fill)->AddWidget(colors);
    const UID red = swatches.Add("Red").uid;

    observer->SetColorDropDownList(red, kColorsID);
    std::vector<LXString> rows;
    for (const auto& row : ChildrenOf(colors))
        rows.push_back(TextOf(row));
    // "Internal" was the first swatch added, yet it gets no row. The special swatches lead, and
    // "Red" follows them.
    EXPECT_THAT(rows, ElementsAre("[None]", "[Paper]", "[Black]", "Red"));
    EXPECT_EQ(Peek<IColorListControlData>(colors)->GetSelection(), red);
}

TEST_F(SubPanelWithSwatches, GivesASwatchListTheEntriesAskedFor)
{
    const UIDRef gradient = swatches.Add("Dusk", kBlackColor, {}, kGradientSwatchBoss);
    const UID unnamedGradient = swatches.Add("", kBlackColor, {}, kGradientSwatchBoss).uid;
    const UID unnamedColor = swatches.Add("").uid;
    // The observer reads the selection and the entries from these two holders on the list. The
    // entries start with the gradient, so a call that leaves them alone can be told from one that
    // replaces them.
    Put<Holder<ISelectedUIDListData>>(list);
    const UIDList& entries = Put<Holder<IUIDListData>>(list, IUIDListData::kIID, UIDList{gradient})->Get();
    EXPECT_EQ(observer->GetColorUIDRef(list), kInvalidUIDRef);

    // With nothing asked for, the count is 0 and the old entry stays. An invalid UID selects
    // [Black].
    EXPECT_EQ(observer->SetSwatchListData(kInvalidUID, kListID, false, false, false), 0);
    EXPECT_EQ(observer->GetColorUIDRef(list), swatches.Find("[Black]"));
    EXPECT_THAT(entries, ElementsAre(gradient.uid));

    // The gradient becomes the selection though it isn't among the two entries, so the selection
    // doesn't depend on what is listed.
    EXPECT_EQ(observer->SetSwatchListData(gradient.uid, kListID, /*withSpecials=*/true, false, false), 2);
    EXPECT_EQ(observer->GetColorUIDRef(list), gradient);
    EXPECT_THAT(entries, ElementsAre(swatches.GetPaperSwatch(), swatches.GetNoneSwatch()));

    EXPECT_EQ(observer->SetSwatchListData(gradient.uid, kListID, false, /*withInternal=*/true, false), 1);
    EXPECT_THAT(entries, ElementsAre(internal.uid));

    Put<Holder<ISwatchListOwnerMode>>(panel)->Set(kListsUnnamedSwatches);
    // The mode on the panel brings in swatches without a name, and that includes the unnamed color
    // although gradients were asked for: one named gradient and two unnamed swatches make 3.
    EXPECT_EQ(observer->SetSwatchListData(gradient.uid, kListID, false, false, /*withGradients=*/true), 3);
    EXPECT_THAT(entries, ElementsAre(gradient.uid, unnamedGradient, unnamedColor));
}

TEST(BlendModes, HaveTheirRowsBetweenTheDividingLines)
{
    // Dividing lines take up rows, so rows and modes drift apart: mode 6 is in row 8, two further
    // down, and mode 15 is in row 19, four further down. Row 7 falls back to the normal mode, and
    // mode 16 has no row at all.
    EXPECT_EQ(OpenObserver::BlendModeFromIndex(7), kNormalBlendMode);
    EXPECT_EQ(OpenObserver::BlendModeFromIndex(8), LXBlendingMode{6});
    EXPECT_EQ(OpenObserver::IndexFromBlendMode(LXBlendingMode{15}), 19);
    EXPECT_EQ(OpenObserver::IndexFromBlendMode(LXBlendingMode{16}), kNotFound);
}

} // namespace
