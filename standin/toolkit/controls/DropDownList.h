#pragma once

#include "platform/toolkit/DropDownList.h"
#include "platform/toolkit/EventHandlers.h"
#include "platform/toolkit/Views.h"
#include "standin/host/Bosses.h"

#include <vector>

namespace standin {

/// The rows are the boss's StringList or, without one, the children of its panel. Only a change of
/// selection is announced.
class DropDownController : public CLXUnknown<IDropDownListController> {
public:
    using CLXUnknown::CLXUnknown;

    void Select(int32 index, bool16 invalidate = true, bool16 notify = true) override;
    int32 GetSelected() const override { return fSelected < RowCount() ? fSelected : kNoSelection; }
    void DisableRow(int32 index, bool16 invalidate = true, bool16 notify = true) override;
    bool16 IsRowEnabled(int32 index) const override;

    int32 RowCount() const;
    /// Null for an index outside the list, and in a list of strings.
    IControlView* GetRowWidget(int32 index) const;
    // The selection stays with its row.
    void RowInserted(int32 index);
    void RowRemoved(int32 index);

private:
    int32 fSelected = kNoSelection;
};

class StringList : public CLXUnknown<IStringListControlData> {
public:
    using CLXUnknown::CLXUnknown;

    void AddString(const LXString& text, int32 index = kAppend, bool16 invalidate = true,
                   bool16 notify = true) override;
    void RemoveString(int32 index, bool16 invalidate = true, bool16 notify = true) override;
    void Clear(bool16 invalidate = true, bool16 notify = true) override;
    int32 Length() const override { return LengthOf(fRows); }
    LXString GetString(int32 index) const override;
    int32 GetIndex(const LXString& text, bool16 skipDisabled = false) const override;
    int32 GetIndexStartingWith(const LXString& prefix, int32 from, bool16 skipDisabled) const override;

    void Disable(int32 index);
    bool IsEnabled(int32 index) const { return IsIndexIn(fRows, index) && fRows[index].enabled; }

private:
    struct Row {
        LXString text;
        bool enabled = true;
    };

    int32 Find(int32 from, bool skipDisabled, const auto& matches) const;

    std::vector<Row> fRows;
};

/// Tells the list's controller of a new row widget. One without a frame gets that of the closed list.
void AdoptRow(const ILXUnknown* dropDown, IControlView* row, int32 index);

/// The panel data of a drop-down whose rows are widgets.
template <class PanelData>
class DropDownRows : public PanelData {
public:
    using PanelData::PanelData;
    using PanelData::RemoveWidget;

    void AddWidget(IControlView* row, int32 index, bool16 invalidate) override
    {
        PanelData::AddWidget(row, index, invalidate);
        AdoptRow(this, row, this->GetIndex(row));
    }

    void RemoveWidget(int32 index, bool16 invalidate, bool16 deletePersistent) override
    {
        if (this->GetWidget(index))
            As<DropDownController>(this)->RowRemoved(index);
        PanelData::RemoveWidget(index, invalidate, deletePersistent);
    }

    void ReleaseAll(bool16 deletePersistent) override
    {
        As<DropDownController>(this)->Deselect(/*invalidate=*/true, /*notify=*/false);
        PanelData::ReleaseAll(deletePersistent);
    }
};

/// A closed list: the selected string or row widget, and an arrow. Without a list, the arrow of a combo box.
class DropDownView : public KSControlView {
public:
    using KSControlView::KSControlView;

    void Draw(IViewPort* viewPort, HRGN updateRegion) override;
    void KS_Draw(ksaui::inkrig::Inkrig* canvas) const override;
};

/// The user opens the widget's list and picks a row. That is announced even when it was selected before.
void ChooseRow(const ILXUnknown* dropDown, int32 index);

/// What the system's own list does: a press takes key focus, and Up and Down choose the next enabled row.
/// A character goes to the boss's IDropDownTypeAhead.
bool OperateDropDown(const IEventHandler* handler, const IEvent* event);

/// A handler with the system's own list behind it.
template <class Handler = KSControlEventHandler>
class DropDownEH : public Handler {
public:
    using Handler::Handler;

    bool16 CanHaveKeyFocus() const override { return true; }
    bool16 BaseHandlePointerEvent(IEvent* event) override { return OperateDropDown(this, event); }
    bool16 BaseHandleKeyboardEvent(IEvent* event) override { return OperateDropDown(this, event); }
};

} // namespace standin
