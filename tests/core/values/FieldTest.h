/*
 * Supplies tests of number fields with a window, shortcuts to the interfaces of the field, and two
 * ways of giving it text. SetEntry leaves the text unapplied, as Evaluate needs it, while Enter
 * types it and finishes with Return. ShowField has to run first, because the pointers to the field
 * and the button are null until then.
 */
#pragma once

#include "platform/host/values/TextValue.h"
#include "platform/toolkit/EditBoxData.h"
#include "platform/toolkit/PanelControlData.h"
#include "sample/fields/Fields.h"
#include "standin/host/Resources.h"
#include "standin/host/Session.h"
#include "standin/host/values/Measurement.h"
#include "tests/support/HostTest.h"

#include <optional>

/// A window with one number field and its nudge button.
class FieldTest : public HostTest {
protected:
    static constexpr WidgetID kFieldID{1};
    static constexpr WidgetID kNudgeID{2};
    // One millimetre in points, with 72 points to an inch of 25.4 mm: about 2.835.
    static constexpr LXReal kMillimeter = 72 / 25.4;

    // May be called again within a test; field and nudge then refer to the new window.
    void ShowField(ClassID boss, LXReal shown, LXReal lowerLimit = 1, LXReal upperLimit = 20)
    {
        const IControlView* panel = ShowInWindow(
            {.boss = kPanelBoss,
             .frame = {0, 0, 200, 30},
             .children = {NumberField(boss, kFieldID, {0, 0, 150, 22}, shown, lowerLimit, upperLimit),
                          {.boss = kPushButtonBoss, .id = kNudgeID, .frame = {160, 0, 180, 22}}}});
        field = FindDescendant(panel, kFieldID);
        nudge = FindDescendant(panel, kNudgeID);
        // Links the field to its button by ID, so that the field can enable and disable it.
        Attributes()->SetNudgeButtonWidgetID(kNudgeID);
    }

    ITextValue* Value() const { return Peek<ITextValue>(field); }
    ITextDataValidation* Validation() const { return Peek<ITextDataValidation>(field); }
    IEditBoxAttributes* Attributes() const { return Peek<IEditBoxAttributes>(field); }

    /// As if the user had typed it, and not finished yet.
    void SetEntry(const LXString& entry)
    {
        Peek<ITextControlData>(field)->SetString(entry, /*invalidate=*/false, /*notify=*/false,
                                                 /*asApplied=*/false);
    }

    /// Nothing for an invalid entry.
    std::optional<LXReal> Evaluate(const LXString& entry)
    {
        // The entry stays in the field afterwards, so a later reading starts from this text.
        SetEntry(entry);
        bool16 invalid = false;
        const LXReal value = Value()->GetTextAsValue(&invalid);
        return invalid ? std::nullopt : std::optional{value};
    }

    // Return applies the entry, so the field may rewrite it: "10/2 cm" becomes "5 cm".
    void Enter(const WideString& entry)
    {
        user.ReplaceText(field, entry);
        user.Key(kVirtualReturnKey);
    }

    // Also fails for an invalid entry, because an empty optional never matches.
    static auto Is(LXReal value) { return testing::Optional(testing::DoubleNear(value, 1e-9)); }

    IControlView* field = nullptr;
    IControlView* nudge = nullptr;
};
