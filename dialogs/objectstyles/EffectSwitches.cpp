#include "dialogs/objectstyles/EffectSwitches.h"

namespace {

using Value = XPAttributeValue;

struct Effect {
    Value::Kind kind;
    int32 valueWhenOn;
    /// For each of the four targets, the effect's category and the attribute that switches it.
    KeyValuePair<uint32, XPAttributeType> switches[4];
};

constexpr Effect kEffects[] = {
    {Value::kBoolean, true, {{0x1B937, 1}, {0x1B948, 20002}, {0x1B950, 30002}, {0x1B958, 40002}}},
    {Value::kMode, 1, {{0x1B938, 4}, {0x1B949, 20101}, {0x1B951, 30101}, {0x1B959, 40101}}},
    {Value::kShape, 3, {{0x1B939, 11}, {0x1B94A, 20201}, {0x1B952, 30201}, {0x1B95A, 40201}}},
    {Value::kBoolean, true, {{0x1B943, 10301}, {0x1B94B, 20301}, {0x1B953, 30301}, {0x1B95B, 40301}}},
    {Value::kBoolean, true, {{0x1B944, 10401}, {0x1B94C, 20401}, {0x1B954, 30401}, {0x1B95C, 40401}}},
    {Value::kBoolean, true, {{0x1B945, 10501}, {0x1B94D, 20501}, {0x1B955, 30501}, {0x1B95D, 40501}}},
    {Value::kBoolean, true, {{0x1B946, 10601}, {0x1B94E, 20601}, {0x1B956, 30601}, {0x1B95E, 40601}}},
    {Value::kBoolean, true, {{0x1B947, 10701}, {0x1B94F, 20701}, {0x1B957, 30701}, {0x1B95F, 40701}}},
    {Value::kBoolean, true, {{0x1B965, 10801}, {0x1B966, 20801}, {0x1B967, 30801}, {0x1B968, 40801}}},
    {Value::kBoolean, true, {{0x1B969, 10901}, {0x1B96A, 20901}, {0x1B96B, 30901}, {0x1B96C, 40901}}},
};

Value ValueOf(const Effect& effect, bool on)
{
    if (effect.kind == Value::kBoolean)
        return {.kind = effect.kind, .boolean = on};
    return {.kind = effect.kind, .integer = on ? effect.valueWhenOn : 0};
}

} // namespace

std::optional<EffectSwitch> FindEffectSwitch(ClassID category, bool on)
{
    for (const Effect& effect : kEffects) {
        for (const auto& [effectCategory, type] : effect.switches) {
            if (ClassID{effectCategory} == category)
                return EffectSwitch{type, ValueOf(effect, on)};
        }
    }
    return std::nullopt;
}
