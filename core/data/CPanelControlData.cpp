/*
 * Keeps an ordered list of child widgets, and each child's parent link in step with it. Additions
 * go through AddToWidgetList and removals through Dismiss, while a move only reorders and leaves
 * the parent alone. Public edits call PreDirty before they touch the list; reading a stored panel
 * uses AddToWidgetList directly and so does not.
 */
#include "core/data/CPanelControlData.h"

#include "platform/host/DataBase.h"
#include "platform/host/Stream.h"

namespace {

constexpr int32 kUsualChildCount = 14;

} // namespace

CPanelControlData::CPanelControlData(ILXUnknown* boss) : AbstractPanelControlData(boss)
{
    fChildren.reserve(kUsualChildCount);
}

CPanelControlData::~CPanelControlData()
{
    // The children of a panel that was only copied are still that panel's.
    const IPanelControlData* bossPanel = Peek<IPanelControlData>(this);
    if (bossPanel && bossPanel != this)
        return;

    for (const auto& child : fChildren) {
        if (child)
            ChangeWidgetParent(child, nullptr);
    }
}

void CPanelControlData::AddWidget(IControlView* widget, int32 index, bool16 /*invalidate*/)
{
    PreDirty();
    AddToWidgetList(widget, index);
}

void CPanelControlData::AddToWidgetList(IControlView* widget, int32 index)
{
    Insert(Hold(widget), index);
    ChangeWidgetParent(widget, this);
    WidgetInstantiated(widget);
}

void CPanelControlData::RemoveWidget(int32 index, bool16 /*invalidate*/, bool16 deletePersistent)
{
    if (!GetWidget(index))
        return;

    PreDirty();
    Dismiss(TakeOut(index), deletePersistent);
}

void CPanelControlData::RemoveWidget(IControlView* widget, bool16 invalidate, bool16 deletePersistent)
{
    if (const int32 index = GetIndex(widget); index != kNotFound)
        RemoveWidget(index, invalidate, deletePersistent);
}

void CPanelControlData::MoveWidget(IControlView* widget, int32 newIndex, bool16 /*invalidate*/)
{
    const int32 index = GetIndex(widget);
    if (index == kNotFound || index == newIndex)
        return;

    PreDirty();
    // The widget is out before newIndex applies: in A, B, C, D, moving A to 2 gives B, C, A, D.
    Insert(TakeOut(index), newIndex);
}

void CPanelControlData::ReleaseAll(bool16 deletePersistent)
{
    PreDirty();
    // A dismissed child leaves an empty slot until the final clear, so the indexes hold still
    // during the loop.
    for (int32 i = 0; i < Length(); ++i) {
        // This has to precede Dismiss, which gives up the child and may delete it from the
        // database. The reference in inner ends with this statement, before that happens.
        if (InterfacePtr<IPanelControlData> inner{fChildren[i]}; inner && deletePersistent)
            inner->ReleaseAll(deletePersistent);
        if (GetWidget(i))
            Dismiss(std::move(fChildren[i]), deletePersistent);
    }
    fChildren.clear();
}

IControlView* CPanelControlData::GetWidget(int32 index) const
{
    return IsIndexIn(fChildren, index) ? fChildren[index].Get() : nullptr;
}

bool16 CPanelControlData::GetWidgetVisibleState(int32 index) const
{
    const IControlView* child = GetWidget(index);
    return child ? child->GetVisibleState() : false;
}

void CPanelControlData::ReadWrite(ILXStream* stream, ImplementationID)
{
    if (stream->IsReading())
        ReadChildren(stream);
    else
        WriteChildren(stream);
}

void CPanelControlData::Insert(InterfacePtr<IControlView> widget, int32 index)
{
    // An index outside the list appends: with three children, both 3 and 7 put the widget last.
    const auto place = IsIndexIn(fChildren, index) ? fChildren.begin() + index : fChildren.end();
    fChildren.insert(place, std::move(widget));
}

InterfacePtr<IControlView> CPanelControlData::TakeOut(int32 index)
{
    InterfacePtr<IControlView> widget = std::move(fChildren[index]);
    fChildren.erase(fChildren.begin() + index);
    return widget;
}

void CPanelControlData::Dismiss(InterfacePtr<IControlView> widget, bool16 deletePersistent)
{
    ChangeWidgetParent(widget, nullptr);
    WidgetReleased(widget);
    // The UID is read while the reference is still held, and the reference is dropped before the
    // database deletes the object.
    const UID uid = GetUID(widget);
    widget = nullptr;

    IDataBase* dataBase = GetDataBase(this);
    if (deletePersistent && uid.IsValid() && dataBase) {
        dataBase->Purge(uid);
        dataBase->DeleteUID(uid);
    }
}

bool CPanelControlData::IsSelfOrAncestor(const IControlView* widget) const
{
    for (InterfacePtr<IControlView> view{this}; view; view = QueryEnclosing<IControlView>(view)) {
        if (view == widget)
            return true;
    }
    return false;
}

void CPanelControlData::ReadChildren(ILXStream* stream)
{
    int32 count = 0;
    stream->XferInt32(count);

    for (int32 i = 0; i < count; ++i) {
        UID uid;
        stream->XferReference(uid);
        // A failed stream ends the loop, and the children read so far stay.
        if (stream->HasFailed())
            return;

        const auto child = QueryWidget(GetDataBase(this), uid);
        // A stored reference to the panel itself or to a widget around it would close a loop of
        // parents, so it is left out, as is a child that can't be found.
        if (child && !IsSelfOrAncestor(child))
            AddToWidgetList(child, kAppend);
    }
}

void CPanelControlData::WriteChildren(ILXStream* stream) const
{
    // The count goes ahead of the references and has to match them, so the children with a valid
    // UID are gathered first: of three children, one without a UID, the count is 2.
    R8Vector<UID> stored;
    for (const auto& child : fChildren) {
        if (const UID uid = GetUID(child); uid.IsValid())
            stored.push_back(uid);
    }

    int32 count = LengthOf(stored);
    stream->XferInt32(count);
    stream->Annotate("\t // Widget Count+\n");
    for (UID& uid : stored)
        stream->XferReference(uid);
    stream->Annotate("-\n");
}
