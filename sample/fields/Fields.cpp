/*
 * Defines the classes of the numeric fields and describes widgets that use them. The percent and
 * the measurement class both start from the real field, which itself starts from the edit box.
 * NumberField only prepares a description; the limits and the text are set when its setUp is
 * called with the field.
 */
#include "sample/fields/Fields.h"

#include "core/data/CIntegerControlData.h"
#include "core/editbox/EditBoxViews.h"
#include "core/values/CMeasureType.h"
#include "core/values/CTextDataValidation.h"
#include "core/values/TextValues.h"
#include "standin/host/Bosses.h"
#include "standin/host/Resources.h"
#include "standin/toolkit/EditBox.h"

using namespace standin;

namespace sample {

void DefineFields()
{
    DefineBoss(kRealFieldBoss)
        .Like(kEditBoxBoss)
        .With<NudgeEditBoxView>()
        .With<LastLegalText>(kLastLegalTextIID)
        .With<RealTextValue>()
        .With<IntTextValidation>();
    DefineBoss(kPercentFieldBoss).Like(kRealFieldBoss).With<PercentTextValue>();
    // Keeps the view and the last legal text of the real field, and brings its own value,
    // validation and unit.
    DefineBoss(kMeasureFieldBoss)
        .Like(kRealFieldBoss)
        .With<CMeasurementTextValue>()
        .With<CMeasurementTextValidation>()
        .With<XMeasureType>()
        .With<MeasurementClassControlData>(kMeasurementClassIID);

    Resources& resources = The<Resources>();
    resources.AddTranslation("beforeAuto", "(");
    resources.AddTranslation("afterAuto", ")");
    resources.AddTranslation("NoEntryError", "Please enter a value.");
    resources.AddTranslation("InvalidNumberError", "Invalid number.");
}

Widget NumberField(ClassID boss, WidgetID id, const LXRect& frame, LXReal value, LXReal lowerLimit,
                   LXReal upperLimit)
{
    // Captures by copy, because it is called after NumberField has returned. The value is not
    // compared with the limits here; one outside them is passed on as it is.
    const auto setUp = [=](IControlView* field) {
        const InterfacePtr<ITextDataValidation> validation{field};
        validation->EnableRangeChecking();
        validation->SetLowerLimit(lowerLimit);
        validation->SetUpperLimit(upperLimit);
        Peek<ITextValue>(field)->SetTextFromValue(value);
    };
    return {.boss = boss, .id = id, .frame = frame, .setUp = setUp};
}

std::vector<LXString> PresetsOf(const ILXUnknown* field)
{
    R8Vector<LXString*> entries;
    Peek<IMeasurementType>(field)->GetMeasurementEntries(entries);

    std::vector<LXString> presets;
    // The entries come as raw pointers that the caller owns. Each is copied into the result, and
    // its temporary unique_ptr deletes it at the end of the statement.
    for (LXString* entry : entries)
        presets.push_back(*std::unique_ptr<LXString>{entry});
    return presets;
}

} // namespace sample
