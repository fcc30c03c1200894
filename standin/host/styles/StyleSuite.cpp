/*
 * Keeps the styles of selected text in one list per form, with a single override flag for all of
 * them. Changes end in Announce, which broadcasts an attribute change from the selection manager's
 * boss. FormOf chooses the list by looking the style up in the document of that manager.
 */
#include "standin/host/styles/StyleSuite.h"

#include "platform/host/Document.h"
#include "platform/host/selection/SelectionManager.h"
#include "platform/host/selection/SelectionMessages.h"
#include "standin/host/styles/StyleTables.h"

namespace standin {

void StyleSuite::SelectText(const R8Vector<UID>& styles, Form form)
{
    fStyles[form].assign(styles.begin(), styles.end());
    fHasOverrides = false;
    Announce();
}

void StyleSuite::Override()
{
    fHasOverrides = true;
    Announce();
}

void StyleSuite::ApplyStyle(UID style, bool16 clearOverrides, bool16 clearSecondForm)
{
    if (clearOverrides)
        fHasOverrides = false;
    if (clearSecondForm)
        fStyles[kSecondForm].clear();
    // Comes after the clearing, so that a second-form style survives clearSecondForm: a list of
    // two styles is emptied and then holds just the new one.
    fStyles[FormOf(style)].assign(1, style);
    Announce();
}

bool16 StyleSuite::IsStyleOverridden(UID style) const
{
    return fHasOverrides && fStyles[FormOf(style)].Location(style) != kNotFound;
}

IStyleSuite::Form StyleSuite::FormOf(UID style) const
{
    const auto document = QueryDocumentOf(Peek<ISelectionManager>(this)->GetDataBase());
    // Without a document or a first table, each style counts as one of the second form.
    const auto table =
        document ? Instantiate<StyleTable>(document->GetWorkspace(), kFirstStyleTableIID) : nullptr;
    return table && table->Styles().Location(style) != kNotFound ? kFirstForm : kSecondForm;
}

void StyleSuite::Announce()
{
    const SuiteBroadcastDataList affected{{kIID, nullptr}};
    SelectionMessage message{ISelectionMessage::kAttributeChanged, &affected};
    Broadcast(this, GetClass(this), kSelectionMessageProtocol, static_cast<ISelectionMessage*>(&message));
}

} // namespace standin
