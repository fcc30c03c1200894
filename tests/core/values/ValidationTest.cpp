#include "core/values/CMeasureType.h"
#include "core/values/StyleNameValidation.h"
#include "standin/host/ActiveContext.h"
#include "standin/host/Documents.h"
#include "standin/host/KeyFocusManager.h"
#include "standin/host/dialogs/Alerts.h"
#include "standin/host/selection/Selection.h"
#include "standin/host/styles/StyleTables.h"
#include "tests/core/values/FieldTest.h"

namespace {

class EntryValidation : public FieldTest {
protected:
    /// "legal", or the message.
    std::string Verdict(const LXString& entry)
    {
        SetEntry(entry);
        return Validation()->IsEntryLegal() ? "legal" : Validation()->GetErrorString().ToUTF8();
    }
};

TEST_F(EntryValidation, AppliesALegalEntryAndTakesAnIllegalOneBack)
{
    ShowField(kRealFieldBoss, 12, 1, 20);
    Listener listener{field, ITextControlData::kIID};

    Enter("12*2");
    Enter("10/0");
    EXPECT_THAT(The<Alerts>().raised.TakeMessages(),
                ElementsAre("The value must be between 1 and 20.", "Invalid number."));
    EXPECT_EQ(TextOf(field), "12");
    EXPECT_EQ(Value()->GetTextAsValue(), 12);
    EXPECT_THAT(listener.Take(), IsEmpty());

    Enter("12+3*2");
    EXPECT_EQ(TextOf(field), "18");
    EXPECT_THAT(listener.Take(), ElementsAre(kTextChangedMsg));
    LXReal delta = 0;
    EXPECT_EQ(Value()->GetLastControlChange(&delta), ITextValue::kDeltaChange);
    EXPECT_EQ(delta, 6);
}

TEST_F(EntryValidation, AnIllegalEntryThatIsNotRestoredKeepsKeyFocus)
{
    ShowField(kRealFieldBoss, 12);
    Validation()->SetRestoreLastValueOnError(false);
    user.ReplaceText(field, "99");
    user.Key(kVirtualTabKey);
    EXPECT_EQ(TextOf(field), "99");
    EXPECT_TRUE(HasKeyFocus(field));
}

TEST_F(EntryValidation, JudgesLimitsAndBlankEntries)
{
    ShowField(kRealFieldBoss, 5, 1.9, 10);
    EXPECT_EQ(Verdict("10.000000005"), "legal");
    EXPECT_EQ(Verdict("10.00000002"), "The value must be between 1 and 10.");
    EXPECT_EQ(Verdict("1.8"), "The value must be between 1 and 10.");
    EXPECT_EQ(Verdict(" "), "Please enter a value.");

    Value()->SetControlState(ITextValue::kShowsBlank);
    EXPECT_EQ(Verdict(""), "legal");
    Value()->SetTextFromValue(5);
    Validation()->AllowBlankEntry();
    EXPECT_EQ(Verdict(""), "legal");
    Validation()->AllowBlankEntry(false);
    Validation()->SetLowerLimit(-1e20);
    EXPECT_EQ(Verdict(""), "legal");
    EXPECT_EQ(Verdict("11"), "The value must be between -2147483648 and 10.");

    Validation()->EnableRangeChecking(false);
    EXPECT_EQ(Verdict("11"), "legal");
    EXPECT_EQ(Verdict("x"), "Invalid number.");
    EXPECT_EQ(Write(field, ITextDataValidation::kIID), BytesOf(bool16{0}, bool16{0}, 10.0, -1e20, bool16{1}));
}

TEST_F(EntryValidation, AMeasureThatEqualsALimitAsShownBecomesTheLimit)
{
    // A point is 0.35278 mm, so both limits are rounded outwards.
    CurrentIncrementPrefs().horizontalUnit = kMillimeters;
    ShowField(kMeasureFieldBoss, 0, -1, 1);
    Listener listener{field, ITextControlData::kIID};

    EXPECT_EQ(Verdict("0.354"), "The value must be between -0.353 mm and 0.353 mm.");
    EXPECT_NE(Verdict("-0.354"), "legal");
    EXPECT_EQ(Verdict("0.353"), "legal");
    EXPECT_EQ(Value()->GetTextAsValue(), 1);
    EXPECT_EQ(Verdict("-0.353"), "legal");
    EXPECT_EQ(Value()->GetTextAsValue(), -1);

    user.Click(field);
    user.Key(kVirtualReturnKey);
    EXPECT_THAT(listener.Take(), ElementsAre(kTextChangedMsg)) << "the limit is still a new entry";

    Validation()->SetLowerLimit(std::numeric_limits<LXReal>::infinity());
    EXPECT_NE(Verdict("0"), "legal") << "this limit cannot be read back";
}

struct BodyStyleName : StyleNameValidation {
    using StyleNameValidation::StyleNameValidation;

    LXIID GetStyleNameTableProtocol() override { return protocol; }
    bool16 IsOrigStyleName(LXString& name) override { return name == "Body"; }
    UID GetParentUID() override { return group; }

    LXIID protocol;
    UID group;
};

TEST_F(EntryValidation, AStyleNameMustBeNewInItsTableOrGroup)
{
    const std::string inUse = "This style name is already in use. Please choose another.";
    const UIDRef workspace = NewDocument()->GetWorkspace();
    As<ActiveContext>(Session()->GetActiveContext())
        ->SetContextInterface(IWorkspaceObject::kIID, Instantiate<ILXUnknown>(workspace));
    ShowField(kRealFieldBoss, 1);
    auto* validation = Put<BodyStyleName>(field);

    EXPECT_EQ(Verdict("  "), "Please supply a style name.");
    EXPECT_EQ(Verdict("[a"), "Style names cannot contain brackets.");
    EXPECT_EQ(Verdict("a] "), "Style names cannot contain brackets.");
    EXPECT_EQ(Verdict("Body"), "") << "there is no table";

    StyleTable* table = nullptr;
    for (const auto shape : {StyleTable::kFlat, StyleTable::kGrouped}) {
        validation->protocol = LXIID{kFirstStyleTableIID.Get() + shape};
        table = AddStyleTable(workspace, validation->protocol, shape);
        table->AddStyle("Body");
        table->AddStyle("Title");
        EXPECT_EQ(Verdict("Title "), inUse);
        EXPECT_EQ(Verdict("Body"), "legal");
        EXPECT_EQ(Verdict("a[1]b"), "legal");
    }

    validation->group = table->AddGroup("Notes");
    table->AddStyle("Small", validation->group);
    EXPECT_EQ(Verdict("Title"), "legal");
    EXPECT_EQ(Verdict("Small"), inUse);
    validation->group = UID{9999};
    EXPECT_EQ(Verdict("Small"), "");
}

using MeasureType = FieldTest;

TEST_F(MeasureType, OffersPresetsByKindAndUnit)
{
    struct Chosen : CMeasureType {
        using CMeasureType::CMeasureType;
        int32 GetUnitOfMeasureIndex() override { return unit; }
        MeasureKind WhatKind() override { return MeasureKind{kind}; }

        int32 kind = 0;
        UnitIndex unit = kPoints;
    };
    const struct {
        int32 kind;
        UnitIndex unit;
        std::size_t count;
        const char* second;
    } cases[] = {
        {0, kQ, 13, "7,5 Q"},
        {0, kHa, 13, "7,5 H"},
        {0, kPixels, 14, "8 px"},
        {1, kPicas, 20, "0,1 p"},
        {1, kCiceros, 20, "0,1 c"},
        {1, kInchesDecimal, 13, "0,0078 in"},
        {1, kCentimeters, 25, "0,01 cm"},
        {1, kPixels, 20, "1 px"},
        {1, kPoints, 23, "0,25 pt"},
        {2, kPoints, 21, "-9 pt"},
    };
    As<SessionLocale>(Session())->decimalSeparator = ",";
    const auto type = Make<Chosen>();
    for (const auto& [kind, unit, count, second] : cases) {
        type->kind = kind;
        type->unit = unit;
        ASSERT_EQ(PresetsOf(type).size(), count) << second;
        EXPECT_EQ(PresetsOf(type)[1], second);
    }
    type->kind = 3;
    EXPECT_THAT(PresetsOf(type), IsEmpty());
}

TEST_F(MeasureType, AxesChangePlacesInVerticalWritingWhenAsked)
{
    struct VerticalText : CLXUnknown<IWritingDirectionSuite> {
        using CLXUnknown::CLXUnknown;
        bool16 CanGetDirection() const override { return true; }
        Direction GetDirection() const override { return kVertical; }
    };
    CurrentIncrementPrefs().horizontalUnit = kPicas;
    CurrentIncrementPrefs().verticalUnit = kQ;
    const InterfacePtr<IMeasurementType> x{Make<XMeasureType>()};
    const InterfacePtr<IMeasurementType> y{Make<YMeasureType>()};
    const auto units = [&] { return std::pair{x->GetUnitOfMeasureIndex(), y->GetUnitOfMeasureIndex()}; };

    x->SetCheckVertical(true);
    EXPECT_THAT(units(), testing::Pair(kPicas, kQ));
    const auto selection = NewSelectionManager();
    Put<VerticalText>(selection);
    SetActiveSelection(selection);
    EXPECT_THAT(units(), testing::Pair(kQ, kQ));
    y->SetCheckVertical(true);
    EXPECT_THAT(units(), testing::Pair(kQ, kPicas));
}

} // namespace
