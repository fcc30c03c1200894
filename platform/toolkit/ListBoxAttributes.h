#pragma once

#include "platform/host/Resources.h"

/// The settings of a list box. Sizes are in pixels.
class IListBoxAttributes : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x608};

    struct Layout {
        int16 columns = 1;
        int16 cellHeight = 17;
        int16 borderWidth = 0;
        bool16 hasVerticalScrollBar = false;
        bool16 hasHorizontalScrollBar = false;
    };

    virtual void Init(const Layout& layout) = 0;
    /// The view resource of a row, and the plug-in that has it.
    virtual RsrcID GetItemWidgetRsrcID(PluginID* plugIn = nullptr) const = 0;
    virtual void SetItemWidgetRsrcID(RsrcID id, PluginID plugIn) = 0;
    /// The number of columns.
    virtual int32 GetListDimensions() const = 0;
    virtual int32 GetCellHeight() const = 0;
    virtual int32 GetBorderWidth() const = 0;
    virtual bool16 HasVerticalScrollBar() const = 0;
    virtual int32 GetVerticalScrollBarWidth() const = 0;
    virtual bool16 HasHorizontalScrollBar() const = 0;
    virtual int32 GetHorizontalScrollBarHeight() const = 0;
    /// Nests: drawing is muted until every true has had its false.
    virtual void MuteDrawing(bool16 mute) = 0;
    virtual bool16 IsDrawingMuted() const = 0;
    virtual void SetMultiSelection(bool16 on) = 0;
    virtual bool16 GetMultiSelection() const = 0;
    virtual void SetAlwaysSelected(bool16 on) = 0;
    virtual bool16 GetAlwaysSelected() const = 0;
    virtual void SetNotifyOnReselect(bool16 on) = 0;
    virtual bool16 GetNotifyOnReselect() const = 0;
    virtual void SetReorderable(bool16 on) = 0;
    virtual bool16 GetReorderable() const = 0;
    virtual void SetDraggable(bool16 on) = 0;
    virtual bool16 GetDraggable() const = 0;
    virtual void SetDragDroppable(bool16 on) = 0;
    virtual bool16 GetDragDroppable() const = 0;
    virtual void SetCellHeight(int32 height) = 0;
};

class ILXStream;

class KSListBoxAttributes : public CLXUnknown<IListBoxAttributes> {
public:
    static constexpr int32 kScrollBarThickness = 16;

    using CLXUnknown::CLXUnknown;

    void Init(const Layout& layout) override;
    RsrcID GetItemWidgetRsrcID(PluginID* plugIn = nullptr) const override;
    void SetItemWidgetRsrcID(RsrcID id, PluginID plugIn) override;
    int32 GetListDimensions() const override { return fLayout.columns; }
    int32 GetCellHeight() const override { return fLayout.cellHeight; }
    int32 GetBorderWidth() const override { return fLayout.borderWidth; }
    bool16 HasVerticalScrollBar() const override { return fLayout.hasVerticalScrollBar; }
    int32 GetVerticalScrollBarWidth() const override
    {
        return HasVerticalScrollBar() ? kScrollBarThickness : 0;
    }
    bool16 HasHorizontalScrollBar() const override { return fLayout.hasHorizontalScrollBar; }
    int32 GetHorizontalScrollBarHeight() const override
    {
        return HasHorizontalScrollBar() ? kScrollBarThickness : 0;
    }
    void MuteDrawing(bool16 mute) override;
    bool16 IsDrawingMuted() const override { return fMuteDepth > 0; }
    void SetMultiSelection(bool16 on) override { SetPersistent(fMultiSelection, on); }
    bool16 GetMultiSelection() const override { return fMultiSelection; }
    void SetAlwaysSelected(bool16 on) override { SetPersistent(fAlwaysSelected, on); }
    bool16 GetAlwaysSelected() const override { return fAlwaysSelected; }
    void SetNotifyOnReselect(bool16 on) override { SetPersistent(fNotifyOnReselect, on); }
    bool16 GetNotifyOnReselect() const override { return fNotifyOnReselect; }
    void SetReorderable(bool16 on) override { SetPersistent(fReorderable, on); }
    bool16 GetReorderable() const override { return fReorderable; }
    void SetDraggable(bool16 on) override { SetPersistent(fDraggable, on); }
    bool16 GetDraggable() const override { return fDraggable; }
    void SetDragDroppable(bool16 on) override { SetPersistent(fDragDroppable, on); }
    bool16 GetDragDroppable() const override { return fDragDroppable; }
    void SetCellHeight(int32 height) override { SetPersistent(fLayout.cellHeight, Saturate<int16>(height)); }
    virtual void ReadWrite(ILXStream* stream, ImplementationID id);
    virtual ~KSListBoxAttributes() = default;

private:
    Layout fLayout;
    RsrcID fItemWidget = 0;
    PluginID fItemWidgetPlugIn;
    int32 fMuteDepth = 0;
    bool16 fMultiSelection = false;
    bool16 fAlwaysSelected = false;
    bool16 fNotifyOnReselect = false;
    bool16 fReorderable = false;
    bool16 fDraggable = false;
    bool16 fDragDroppable = false;
};
