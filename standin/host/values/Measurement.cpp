/*
 * Converts lengths between internal points and ten units of measure, and installs those units with
 * the preferences and locale that go with them. The static table supplies name, sign, size and
 * precision; each of its rows becomes a boss class, and the session's unit table holds one object
 * of each class in the same order, so that a UnitIndex finds its unit.
 */
#include "standin/host/values/Measurement.h"

#include "platform/host/Preferences.h"
#include "standin/host/Bosses.h"
#include "standin/host/Documents.h"
#include "standin/host/Session.h"

namespace standin {
namespace {

struct UnitDescription {
    const char* name;
    std::u16string_view sign;
    LXReal points;
    int32 decimals = 3;

    // The name must be unique in the table, as both inch rows have the same sign and size. "Inches
    // Decimal" gives "Inches DecimalUnitBoss".
    ClassID Class() const { return ClassID::Named(std::string{name} + "UnitBoss"); }
};

constexpr LXReal kInch = 72;
constexpr LXReal kMillimeter = kInch / 25.4;

/// In the order of UnitIndex.
constexpr UnitDescription kUnits[] = {
    {"Points", u"pt", 1},
    {"Picas", u"p", 12},
    {"Inches", u"in", kInch, 4},
    {"Inches Decimal", u"in", kInch, 4},
    {"Millimeters", u"mm", kMillimeter},
    {"Centimeters", u"cm", 10 * kMillimeter},
    {"Ciceros", u"c", 4.512 * kMillimeter},
    {"Q", u"Q", kMillimeter / 4},
    {"Ha", u"H", kMillimeter / 4},
    {"Pixels", u"px", 1},
};

class Unit : public CLXUnknown<IMeasureUnit> {
public:
    Unit(ILXUnknown* boss, const UnitDescription& unit) : CLXUnknown(boss), fUnit(unit) {}

    LXString GetUnitName() const override { return fUnit.name; }
    LXReal FromInternal(LXReal internal) const override { return internal / fUnit.points; }

    // The length is already in this unit. For inches, 108 points must first pass through
    // FromInternal, which gives 1.5.
    LXString FormatValue(LXReal length) const override
    {
        LXString text;
        text.AsNumber(length, fUnit.decimals);
        text.Append(U' ');
        text.Append(WideString{fUnit.sign});
        text.SetTranslatable(false);
        return text;
    }

    // Answers in points, unlike FormatValue, which takes the unit's own number: "2 in" gives 144.
    // The sign may be missing.
    std::optional<LXReal> ParseText(const LXString& text) const override
    {
        LXString number = text;
        number.StripWhiteSpace();
        if (number.Units().ends_with(fUnit.sign))
            number.Truncate(LengthOf(fUnit.sign));

        // The product is checked too, since a huge but readable number can overflow when it is
        // multiplied.
        bool16 isNumber = false;
        const LXReal internal = number.GetAsDouble(&isNumber) * fUnit.points;
        return isNumber && std::isfinite(internal) ? std::optional{internal} : std::nullopt;
    }

private:
    UnitDescription fUnit;
};

class UnitTable : public CLXUnknown<IMeasureUnitTable> {
public:
    explicit UnitTable(ILXUnknown* boss) : CLXUnknown(boss)
    {
        for (const UnitDescription& unit : kUnits)
            fUnits.push_back(CreateObject<IMeasureUnit>(unit.Class()));
    }

    int16 CountUnits() const override { return static_cast<int16>(fUnits.size()); }

    InterfacePtr<IMeasureUnit> QueryUnitAt(int16 index) const override
    {
        // An index outside the table gives the first unit, points.
        return fUnits[IsIndexIn(fUnits, index) ? index : 0];
    }

    int16 IndexOfUnitClass(ClassID unitClass) const override
    {
        const auto found = std::ranges::find(fUnits, unitClass, GetClass);
        return static_cast<int16>(found == fUnits.end() ? kNotFound : found - fUnits.begin());
    }

private:
    std::vector<InterfacePtr<IMeasureUnit>> fUnits;
};

} // namespace

IncrementPrefs& CurrentIncrementPrefs()
{
    return *As<IncrementPrefs>(QueryPreferences<IIncrementPrefs>(Session()->GetActiveContext()));
}

void InstallMeasurement()
{
    // The constructor of UnitTable creates an object of each of these classes, so they must be
    // defined before a session makes its table.
    for (const UnitDescription& unit : kUnits)
        DefineBoss(unit.Class()).With<Unit>(Unit::kIID, unit);

    DefineBoss(kSessionBoss).With<UnitTable>().With<SessionLocale>();
    DefineBoss(kSessionWorkspaceBoss).With<IncrementPrefs>();
    DefineBoss(kDocumentWorkspaceBoss).With<IncrementPrefs>();
}

} // namespace standin
