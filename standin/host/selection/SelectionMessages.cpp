/*
 * Answers which suites a selection message concerns and with what data, and stores the details of
 * a document broadcast. Both suite queries share one search, in which a null list counts as an
 * empty one.
 */
#include "platform/host/selection/SelectionMessages.h"

namespace {

const SuiteBroadcastDataList::value_type* Find(const SuiteBroadcastDataList* list, LXIID suite)
{
    if (!list)
        return nullptr;
    const auto found = std::ranges::find(*list, suite, &SuiteBroadcastDataList::value_type::key);
    return found == list->end() ? nullptr : &*found;
}

} // namespace

bool16 SelectionMessage::WasSuiteAffected(const LXIID& suite) const
{
    return Find(fList, suite) != nullptr;
}

SelectionSuiteData* SelectionMessage::GetSuiteBroadcastData(const LXIID& suite) const
{
    // A suite can be listed without data, as StyleSuite does: WasSuiteAffected is then true while
    // this returns null.
    const auto* entry = Find(fList, suite);
    return entry ? entry->value.get() : nullptr;
}

void DocumentBroadcastMsg::SetData(ClassID change, ISubject* subject, LXIID protocol, void* changedBy)
{
    fChange = change;
    fSubject = subject;
    fProtocol = protocol;
    fChangedBy = changedBy;
}
