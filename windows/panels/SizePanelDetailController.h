#pragma once

#include "core/plugin/Export.h"
#include "platform/host/palettes/PanelDetail.h"

class ILXStream;

/// Two detail levels for a panel in a palette: its default size, and the size that the user last gave it.
/// The level is not stored; it is whichever the panel's frame has.
class GIZMOTRAY_EXPORT SizePanelDetailController : public CLXUnknown<ISizePanelDetailController> {
public:
    static constexpr int16 kDefaultSizeLevel = 0;
    static constexpr int16 kUserSizeLevel = 1;

    using CLXUnknown::CLXUnknown;

    /// Does nothing for a panel that is in no palette.
    void RotateDetailLevel() override;
    /// Any level but the present one leads to the other size.
    void ShowDetailLevel(int16 level) override;
    int16 GetDetailLevel() const override;
    int16 GetNumDetailLevels() const override { return 2; }
    int16 GetDefaultDetailLevel() const override { return kDefaultSizeLevel; }
    /// A new default size is the user's size too.
    void SetDefaultSize(const LXPoint& size) override;

    virtual ~SizePanelDetailController() = default;
    /// A resource may leave the sizes out; they are then taken from the view, which must have been read.
    virtual void ReadWrite(ILXStream* stream, ImplementationID id);

private:
    bool HasDefaultSize() const;
    void TakeSizesFromView();

    LXPoint fDefaultSize;
    LXPoint fUserSize;
};
