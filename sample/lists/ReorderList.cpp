/*
 * Lets the selected rows of a string list box be dragged to another place in the same list. Rows
 * act as drag sources and the list as the target. A drop moves the strings in the list's data by
 * removing and adding them again, then selects them at their new place.
 */
#include "sample/lists/ReorderList.h"

#include "lists/dragdrop/ListBoxDragDrop.h"
#include "lists/listbox/ListBoxWidgetMgrs.h"
#include "standin/host/Bosses.h"
#include "standin/host/Resources.h"

using namespace standin;

namespace sample {

namespace {

constexpr ClassID kDraggableRowBoss = ClassID::Named("DraggableRowBoss");
constexpr RsrcID kDraggableRowRsrcID = 5020;

class DraggableRowWidgetMgr : public StringListBoxWidgetMgr {
public:
    using StringListBoxWidgetMgr::StringListBoxWidgetMgr;

protected:
    void RegisterStyles() override { RegisterStyleWidget(kLargeStyle, kDraggableRowRsrcID, kSamplePlugIn); }
};

class ReorderTarget : public CListBoxDragDropTarget {
public:
    using CListBoxDragDropTarget::CListBoxDragDropTarget;

    ErrorCode ProcessDragDropCommand(IDragDropController*, DragDrop::eCommandType) override
    {
        // A drop without a place between the items fails before anything has been removed.
        const int32 place = GetDropBeforeItemNumber();
        if (place == IListBoxController::kNoItem)
            return kFailure;

        MoveSelectionBefore(place);
        return kSuccess;
    }

protected:
    DragDrop::TargetResponse CouldAcceptTypes(DataObjectIterator* data, const IDragDropSource* source,
                                              const IDragDropController* controller) const override
    {
        // A drag that began in this very list is accepted if it carries text. Drags from elsewhere
        // are left to the base class.
        const bool isOwnRow = QueryEnclosing<IDragDropTarget>(source) == this;
        return isOwnRow ? DragDrop::TargetResponse::Accepting(data->FindFlavor(kTEXTExternalFlavor))
                        : CListBoxDragDropTarget::CouldAcceptTypes(data, source, controller);
    }

private:
    void MoveSelectionBefore(int32 place)
    {
        IStringListBoxControlData& items = *Peek<IStringListBoxControlData>(this);
        const InterfacePtr<IListBoxController> list{this};

        R8Vector<LXString> moved;
        // Runs backwards so that a removal does not shift the rows still to be visited. With A B C
        // D E, B and D selected and place 4, removing D makes place 3 and removing B makes it 2. A
        // C E remains, and the result is A C B D E.
        for (int32 i = items.Length() - 1; i >= 0; --i) {
            if (!list->IsSelected(i))
                continue;
            // Inserted at the front, because the backward loop meets the items in reverse.
            moved.insert(moved.begin(), items[i]);
            items.Remove(i);
            if (i < place)
                --place;
        }
        for (const LXString& item : moved) {
            // When place equals the length there is no item to insert before, so the string goes
            // to the end.
            items.Add(item, place < items.Length() ? place : IListControlData::kEnd);
            list->Select(place++);
        }
    }
};

} // namespace

void DefineReorderList()
{
    DefineBoss(kReorderListBoss).Like(kStringListBoxBoss).With<DraggableRowWidgetMgr>().With<ReorderTarget>();
    DefineBoss(kDraggableRowBoss).Like(kListRowBoss).With<CListBoxDragDropSource>();
    The<Resources>().AddView(kSamplePlugIn, kDraggableRowRsrcID, StringRow(kListCellHeight, kDraggableRowBoss));
}

} // namespace sample
