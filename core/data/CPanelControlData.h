#pragma once

#include "core/plugin/Export.h"
#include "platform/toolkit/PanelControlData.h"

/// The child widgets of a panel, in display order. It holds a reference to each and is their parent.
/// It stores the children that are persistent themselves, and never invalidates anything.
class GIZMOTRAY_EXPORT CPanelControlData : public AbstractPanelControlData {
public:
    explicit CPanelControlData(ILXUnknown* boss);
    /// A copy holds the same children, and leaves them their parent.
    CPanelControlData(const CPanelControlData&) = default;
    CPanelControlData& operator=(const CPanelControlData&) = default;

    void AddWidget(IControlView* widget, int32 index = kAppend, bool16 invalidate = true) override;
    void RemoveWidget(int32 index, bool16 invalidate = true, bool16 deletePersistent = false) override;
    void RemoveWidget(IControlView* widget, bool16 invalidate = true, bool16 deletePersistent = false) override;
    /// The new index counts the children without the one that moves.
    void MoveWidget(IControlView* widget, int32 newIndex, bool16 invalidate = true) override;
    /// With deletePersistent, the children's own children are deleted too.
    void ReleaseAll(bool16 deletePersistent = false) override;

    IControlView* GetWidget(int32 index) const override;
    bool16 GetWidgetVisibleState(int32 index) const override;
    bool16 IsWidgetInstantiated(int32 /*index*/) const override { return true; }
    int32 GetIndex(const IControlView* widget) const override { return IndexIn(fChildren, widget); }
    int32 Length() const override { return LengthOf(fChildren); }
    void WidgetAttributeChanged(IControlView*) override {}

    ~CPanelControlData() override;
    /// Reading appends to the children that the panel already has.
    virtual void ReadWrite(ILXStream* stream, ImplementationID id);

protected:
    /// AddWidget for a child that doesn't make the panel dirty.
    void AddToWidgetList(IControlView* widget, int32 index);

private:
    void Insert(InterfacePtr<IControlView> widget, int32 index);
    InterfacePtr<IControlView> TakeOut(int32 index);
    void Dismiss(InterfacePtr<IControlView> widget, bool16 deletePersistent);
    bool IsSelfOrAncestor(const IControlView* widget) const;
    void ReadChildren(ILXStream* stream);
    void WriteChildren(ILXStream* stream) const;

    R8Vector<InterfacePtr<IControlView>> fChildren;
};
