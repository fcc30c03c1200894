/*
 * Toggles a panel between its default size and the user's size by resizing the palette around it.
 * The present level comes from comparing the view's frame with the default size, so a resize by
 * the user changes the level without a call here. ShowDetailLevel relies on there being two levels
 * and rotates when the other one is wanted.
 */
#include "windows/panels/SizePanelDetailController.h"

#include "platform/host/Session.h"
#include "platform/host/Stream.h"
#include "platform/host/palettes/PanelManager.h"
#include "platform/toolkit/IControlView.h"
#include "windows/palettes/PaletteRefUtils.h"

namespace {

/// How much larger than the default the user's size is, until the user has chosen one.
constexpr LXPoint kFirstEnlargement{15, 25};

} // namespace

void SizePanelDetailController::RotateDetailLevel()
{
    const InterfacePtr<IControlView> view{this};
    const auto panels = QueryApplicationService<IPanelManager>();
    const PaletteRef palette = view && panels ? panels->GetPaletteRefOfPanel(view) : PaletteRef{};
    // A valid palette also means that the view was found, so the view is used below without
    // another test.
    if (!palette.IsValid())
        return;

    LXPoint target = fUserSize;
    if (!HasDefaultSize()) {
        PreDirty();
        // The size being left is kept for the way back. With a default of 200 by 100 and a frame
        // of 240 by 150, this stores 240 by 150 and shrinks the palette; the next rotation
        // restores it.
        fUserSize = view->GetFrame().Dimensions();
        target = fDefaultSize;
    }
    PaletteRefUtils::SetPaletteSize(palette, {Saturate(target.x), Saturate(target.y)});
}

void SizePanelDetailController::ShowDetailLevel(int16 level)
{
    if (level != GetDetailLevel())
        RotateDetailLevel();
}

int16 SizePanelDetailController::GetDetailLevel() const
{
    return HasDefaultSize() ? kDefaultSizeLevel : kUserSizeLevel;
}

void SizePanelDetailController::SetDefaultSize(const LXPoint& size)
{
    // An unchanged default returns early, which keeps the user's size from being overwritten.
    if (size == fDefaultSize)
        return;

    PreDirty();
    fUserSize = fDefaultSize = size;
}

void SizePanelDetailController::ReadWrite(ILXStream* stream, ImplementationID)
{
    bool16 sizesAreLeftOut = false;
    // Writing stores false here, so the four extents follow whenever this object is written.
    stream->XferBool(sizesAreLeftOut);
    if (sizesAreLeftOut)
        return TakeSizesFromView();

    for (LXReal* extent : {&fDefaultSize.x, &fDefaultSize.y, &fUserSize.x, &fUserSize.y})
        stream->XferReal(*extent);
}

bool SizePanelDetailController::HasDefaultSize() const
{
    const InterfacePtr<IControlView> view{this};
    // Without a view the panel counts as having its default size.
    return !view || view->GetFrame().Dimensions() == fDefaultSize;
}

void SizePanelDetailController::TakeSizesFromView()
{
    const InterfacePtr<IControlView> view{this};
    if (!view)
        return;

    PreDirty();
    fDefaultSize = view->GetFrame().Dimensions();
    // Makes the first rotation visible: 200 by 100 becomes 215 by 125, before the view's
    // constraints apply.
    fUserSize = view->ConstrainDimensions(fDefaultSize + kFirstEnlargement);
}
