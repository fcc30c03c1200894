/*
 * Ties a style drop-down to the current workspace and the active selection. Immediate messages
 * come in through HandleSelectionUpdate and lazy ones through LazyUpdate; either may end in a
 * refill, in edits of single rows, or just in showing the selection's style again. The user's
 * choice goes the other way, from NotifyDDListSelectionChanged through ApplyAttributes to the
 * selection's IStyleSuite. fWorkspace names the workspace that is attached to, and is null while
 * there is none, so attaching and detaching must go in pairs.
 */
#include "lists/styles/StyleDDListObserver.h"

#include "lists/styles/StyleLookUps.h"
#include "platform/host/ControlData.h"
#include "platform/host/Document.h"
#include "platform/host/Events.h"
#include "platform/host/ListLazyNotificationData.h"
#include "platform/host/selection/SelectionUtils.h"
#include "platform/host/styles/StyleLists.h"
#include "platform/host/styles/StyleSuite.h"
#include "platform/host/styles/StyleTables.h"
#include "platform/toolkit/DropDownList.h"
#include "platform/toolkit/WidgetUtils.h"

// What the observer hears, and how it shows and applies the selection's style.

namespace {

constexpr ClassID kEditStyleCmdBoss{0x25D};
constexpr ClassID kCopyStyleCmdBoss{0x25F};

/// After these, the workspace must be attached to and read again.
constexpr ClassID kRebindingClasses[] = {ClassID{0x7304}, ClassID{0x7316}};

/// Their changes may alter the style of the selection, or a name.
constexpr LXIID kReselectingProtocols[] = {kFirstStyleTableIID, kSecondStyleTableIID, kThirdStyleTableIID,
                                           kFourthStyleTableIID, kFrameGridStyleKindIID};
/// Their changes come with the UIDs of the styles.
constexpr LXIID kUIDListProtocols[] = {kOrdinaryStyleKindIID, kThirdStyleKindIID, kFourthStyleKindIID};

bool IsAmong(const auto& list, LXIID protocol)
{
    return std::ranges::count(list, protocol) > 0;
}

// HandleSelectionUpdate drops these protocols, as LazyUpdate deals with them; a change heard both
// ways would otherwise be handled twice.
bool IsHeardLazily(LXIID protocol)
{
    return IsAmong(kReselectingProtocols, protocol) || IsAmong(kUIDListProtocols, protocol) ||
           protocol == kFrameGridStyleTableIID || protocol == kDocumentClassChangesIID;
}

IDocument* GetContextDocument()
{
    const IActiveContext* context = GetExecutionContextSession()->GetActiveContext();
    return context ? Peek<IDocument>(context->GetContextInterface(IDocument::kIID)) : nullptr;
}

IStyleSuite::Form FormOf(LXIID table)
{
    return table == kFirstStyleTableIID ? IStyleSuite::kFirstForm : IStyleSuite::kSecondForm;
}

UID StyleOf(UID style, const IStyleNameTable*)
{
    return style;
}

UID StyleOf(const LXString& name, const IStyleNameTable* table)
{
    return table->FindStyle(name);
}

} // namespace

StyleDDListObserver::StyleDDListObserver(ILXUnknown* boss) : ActiveSelectionObserver(boss, IObserver::kIID) {}

// The subclass's document variable is set before the rows are filled, because filling calls the
// subclass's hooks. The base class attaches last, when there are rows to show a style in.
void StyleDDListObserver::AutoAttach()
{
    if (InterfacePtr<ISubject> subject{this})
        subject->AttachObserver(this, IPanelControlData::kIID);

    IDocument* document = GetContextDocument();
    SetUpDocumentVariable(document);
    FollowDocument(document);
    ActiveSelectionObserver::AutoAttach();
}

// Undoes AutoAttach in the opposite order. fWorkspace ends up null, so the next AutoAttach sees a
// changed workspace and refills the rows even for the same document.
void StyleDDListObserver::AutoDetach()
{
    ActiveSelectionObserver::AutoDetach();
    DetachFromWorkspace();
    HoldDocumentSubject(nullptr);
    if (InterfacePtr<ISubject> subject{this})
        subject->DetachObserver(this, IPanelControlData::kIID);
}

void StyleDDListObserver::FollowDocument(IDocument* document)
{
    if (ObserveDocument(document))
        Refill();
}

// If the new workspace yields no subject, fWorkspace stays null while the answer is still true, so
// the rows are refilled now and the attachment is tried again at the next call.
bool16 StyleDDListObserver::ObserveDocument(IDocument* document)
{
    const UIDRef workspace =
        document ? document->GetWorkspace() : GetUIDRef(GetExecutionContextSession()->QueryWorkspace());
    HoldDocumentSubject(InterfacePtr<ISubject>{document});
    if (workspace == fWorkspace)
        return false;

    DetachFromWorkspace();
    AttachTo(workspace);
    return true;
}

// A subject that is already held is left alone, so it is not attached to twice. Null only lets go
// of the old one.
void StyleDDListObserver::HoldDocumentSubject(InterfacePtr<ISubject> subject)
{
    if (subject == fDocumentSubject)
        return;

    if (fDocumentSubject)
        fDocumentSubject->DetachObserver(ISubject::kLazy, this, kDocumentClassChangesIID);
    fDocumentSubject = std::move(subject);
    if (fDocumentSubject)
        fDocumentSubject->AttachObserver(ISubject::kLazy, this, kDocumentClassChangesIID);
}

// Does not let go of an earlier workspace: callers run DetachFromWorkspace first, or the old
// attachments would stay with nothing recording them.
void StyleDDListObserver::AttachTo(UIDRef workspace)
{
    const auto subject = Instantiate<ISubject>(workspace);
    if (!subject)
        return;

    for (const LXIID protocol : {GetStyleKindIID(), GetStyleNameTableIID(), kStyleRegroupingIID})
        subject->AttachObserver(ISubject::kLazy, this, protocol);
    fWorkspace = workspace;
}

void StyleDDListObserver::DetachFromWorkspace()
{
    // Cleared even if the subject can no longer be had, so that a repeated call has no workspace
    // left to detach from.
    const auto subject = Instantiate<ISubject>(std::exchange(fWorkspace, UIDRef::gNull));
    if (!subject)
        return;

    // Must name the same protocols as AttachTo, so the subclass's two IIDs may not change in
    // between; one left out would stay attached.
    for (const LXIID protocol : {GetStyleKindIID(), GetStyleNameTableIID(), kStyleRegroupingIID})
        subject->DetachObserver(ISubject::kLazy, this, protocol);
}

void StyleDDListObserver::HandleSelectionUpdate(const ClassID& change, ISubject* subject, const LXIID& protocol,
                                                void* changedBy)
{
    if (IsHeardLazily(protocol))
        return;

    if (protocol == IActiveContext::kIID) {
        // changedBy is read as a pointer to the IID of what changed in the context. A null
        // pointer, or a change of something other than the document, ends here.
        if (changedBy && *static_cast<const LXIID*>(changedBy) == IDocument::kIID)
            FollowDocument(GetContextDocument());
    } else if (protocol == kSelectionMessageProtocol) {
        HandleSelectionChanged(nullptr);
    } else if (change == kIntegerChangedMsg) {
        Refill();
    } else if (change == kDropDownSelectionMsg) {
        NotifyDDListSelectionChanged();
    } else {
        ActiveSelectionObserver::HandleSelectionUpdate(change, subject, protocol, changedBy);
    }
}

void StyleDDListObserver::LazyUpdate(ISubject*, const LXIID& protocol, const LazyNotificationData* data)
{
    if (IsAmong(kReselectingProtocols, protocol)) {
        if (fCurrentSelection)
            SelectStyle();
        // The unforced update compares first, and rebuilds if a row's style or name no longer
        // agrees with the table.
        UpdateList(/*force=*/false);
    } else if (protocol == kStyleRegroupingIID) {
        if (IsGrouped())
            Refill();
    } else if (IsAmong(kUIDListProtocols, protocol)) {
        HandleTableChange<UID>(data);
    } else if (protocol == kFrameGridStyleTableIID) {
        HandleTableChange<LXString>(data);
    } else if (protocol == kDocumentClassChangesIID) {
        HandleDocumentChange(data);
    }
}

template <class Item>
void StyleDDListObserver::HandleTableChange(const LazyNotificationData* data)
{
    // Null data, or data with items of another type, fails the cast. What changed is then unknown,
    // so the whole list is refilled. So is a grouped list, whose rows are not made one at a time
    // here.
    const auto* changes = dynamic_cast<const ListLazyNotificationData<Item>*>(data);
    if (!changes || IsGrouped()) {
        Refill();
        return;
    }

    const InterfacePtr<IStyleNameTable> table{Instantiate<IWorkspaceObject>(fWorkspace),
                                              GetStyleNameTableIID()};
    // AddAndRemoveRows may give up after some rows are done, which the refill makes good. Changed
    // items need only a comparison, which catches a new name.
    if (table && !AddAndRemoveRows(*changes, table))
        Refill();
    else if (!changes->GetChangedItems().empty())
        UpdateList(/*force=*/false);
}

/// Gives up, and answers false, at a name that the table does not know.
template <class Item>
bool StyleDDListObserver::AddAndRemoveRows(const ListLazyNotificationData<Item>& changes,
                                           const IStyleNameTable* table)
{
    IDataBase* dataBase = GetDataBase(table);
    for (const Item& item : changes.GetAddedItems()) {
        const UID style = StyleOf(item, table);
        if (!style.IsValid())
            return false;
        // The list may have been filled since the style was added.
        if (GetStyleIndex(style) != kNoRow)
            continue;

        if constexpr (std::is_same_v<Item, LXString>) {
            AddStyleToList(style, dataBase, &item);
        } else {
            const LXString name = GetStyleName(style, dataBase);
            AddStyleToList(style, dataBase, &name);
        }
    }

    for (const Item& item : changes.GetRemovedItems()) {
        // The name of a removed style may be gone from the table already; the lookup then fails
        // and the caller refills the list instead.
        const UID style = StyleOf(item, table);
        if (!style.IsValid())
            return false;
        RemoveStyleFromList(style);
    }
    return true;
}

void StyleDDListObserver::HandleDocumentChange(const LazyNotificationData* data)
{
    const auto* changes = dynamic_cast<const ListLazyNotificationData<ClassID>*>(data);
    // Dereferences changes, so it may run only after the null test below.
    const auto wasAdded = [&](ClassID each) { return IndexIn(changes->GetAddedItems(), each) != kNotFound; };
    // Returns only when the added classes are known and none of them is listed: an added 0x7316
    // leads on to the refill, and so does data of an unexpected type.
    if (changes && std::ranges::none_of(kRebindingClasses, wasAdded))
        return;

    // A copy is needed because DetachFromWorkspace sets fWorkspace to null.
    const UIDRef workspace = fWorkspace;
    DetachFromWorkspace();
    AttachTo(workspace);
    Refill();
}

void StyleDDListObserver::Refill()
{
    UpdateList(/*force=*/true);
}

void StyleDDListObserver::UpdateList(bool16 force)
{
    // Rebuilt rows are made without the mark, so forgetting its index is enough; rows that were
    // kept need it taken off their text. HandleSelectionChanged then puts it back if the selection
    // still overrides its style.
    if (FillStyleList(force))
        SetOverrideIconIndex(kNoRow);
    else
        ClearOverrideIcon();
    HandleSelectionChanged(nullptr);
}

void StyleDDListObserver::HandleSelectionChanged(const ISelectionMessage*)
{
    if (fCurrentSelection)
        SelectStyle();
}

void StyleDDListObserver::SelectStyle()
{
    const int32 count = CountStyles();
    // One style can be shown as a row. With several, no row is selected; with none, which is also
    // the count without a suite, row 0 is.
    if (count == 1) {
        SelectStyle(GetFirstStyle());
    } else if (count > 1) {
        SelectRow(kNoRow, /*invalidate=*/true);
        NotifyObserver(kNoSingleStyleShownMsg);
        ClearOverrideIcon();
    } else {
        SelectRow(kNoRow, /*invalidate=*/false);
        SelectRow(kNoStyleRow, /*invalidate=*/false);
        NotifyObserver(kNoSingleStyleShownMsg);
    }
}

void StyleDDListObserver::SelectStyle(UID style)
{
    const int32 row = GetStyleIndex(style);
    if (row == kNoRow)
        return;

    if (InterfacePtr<IDropDownListController> controller{this}; controller && controller->GetSelected() != row)
        SelectRow(row, /*invalidate=*/true);
    NotifyObserver(row == kNoStyleRow ? kNoSingleStyleShownMsg : kStyleShownMsg);

    // The remembered index still names the row shown before, so it may be replaced only at the
    // end. Say row 2 was shown and marked, and row 5 is overridden: row 2 is cleared, the mark's
    // index becomes -1, row 5 is marked, and 5 is remembered.
    if (GetSelectedStyleIndex() != row)
        ClearOverrideIcon();
    if (AllowToAddOverrideToNone() || row > kNoStyleRow) {
        const bool isOverridden = IsStyleOverridden(style);
        // Asking that no row be marked keeps a second "+" off a row that has one, since
        // AddOverrideIcon appends without looking.
        if (isOverridden && GetOverrideIconIndex() == kNoRow)
            AddOverrideIcon(row);
        else if (!isOverridden && GetOverrideIconIndex() == row)
            ClearOverrideIcon(row);
    }
    SetSelectedStyleIndex(row);
}

/// Unannounced, as an announcement would be taken for the user's choice.
void StyleDDListObserver::SelectRow(int32 row, bool16 invalidate)
{
    if (InterfacePtr<IDropDownListController> controller{this})
        controller->Select(row, invalidate, /*notify=*/false);
}

void StyleDDListObserver::NotifyDDListSelectionChanged()
{
    const InterfacePtr<IDropDownListController> controller{this};
    const InterfacePtr<IPanelControlData> rows{this};
    const int32 row = controller && rows ? controller->GetSelected() : kNoRow;
    if (row == kNoRow)
        return;

    NotifyObserver(kStyleShownMsg);
    const UID style = GetStyleOfRow(rows->GetWidget(row)).uid;
    // If nothing was applied, the mark and the remembered row stay as they are.
    if (!style.IsValid() || !ApplyAttributes(style))
        return;

    if (const int32 marked = GetOverrideIconIndex(); marked != kNoRow && marked != row)
        ClearOverrideIcon(marked);
    // Asked after the style was applied, so that only overrides which remain bring a mark.
    if (row > kNoStyleRow && IsStyleOverridden(style) && GetOverrideIconIndex() == kNoRow)
        AddOverrideIcon(row);
    SetSelectedStyleIndex(row);
}

void StyleDDListObserver::NotifyObserver(ClassID message)
{
    if (const auto subject = QueryStylePanelSubject())
        subject->Change(message, IPanelControlData::kIID);
}

InterfacePtr<ISubject> StyleDDListObserver::QueryStylePanelSubject() const
{
    return QueryRelatedWidget<ISubject>(this, GetStylePanelWidgetID());
}

// Null without an active selection. The callers turn a null suite into an invalid UID, false or a
// count of 0, so they can be called with nothing selected.
InterfacePtr<IStyleSuite> StyleDDListObserver::QueryStyleSuite() const
{
    if (!fCurrentSelection)
        return nullptr;
    return QuerySelectionInterface<IStyleSuite>(fCurrentSelection);
}

UID StyleDDListObserver::GetFirstStyle() const
{
    const auto suite = QueryStyleSuite();
    return suite ? suite->GetNthStyle(FormOf(GetStyleNameTableIID()), 0) : kInvalidUID;
}

bool16 StyleDDListObserver::IsStyleOverridden(UID style) const
{
    const auto suite = QueryStyleSuite();
    return suite && suite->IsStyleOverridden(style);
}

int32 StyleDDListObserver::CountStyles() const
{
    const auto suite = QueryStyleSuite();
    return suite ? suite->CountStyles(FormOf(GetStyleNameTableIID())) : 0;
}

bool16 StyleDDListObserver::ApplyAttributes(UID style)
{
    const auto suite = QueryStyleSuite();
    if (!suite || !suite->CanApplyStyle())
        return false;

    // The keys are read at this moment, not when the user opened the list.
    suite->ApplyStyle(style, IsOptionAltKeyPressed(), IsShiftKeyPressed());
    return true;
}

bool16 StyleDDListObserver::IsValidEditStyleCmdProcessed(const ClassID& command) const
{
    return command == kEditStyleCmdBoss;
}

bool16 StyleDDListObserver::IsValidCopyStyleCmdProcessed(const ClassID& command) const
{
    return command == kCopyStyleCmdBoss;
}
