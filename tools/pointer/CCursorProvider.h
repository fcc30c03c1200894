#pragma once

#include "core/plugin/Export.h"
#include "platform/host/Cursors.h"

/// The base of cursor providers: the default cursor, wherever the pointer is and whatever keys are down.
class GIZMOTRAY_EXPORT CCursorProvider : public CLXUnknown<ICursorProvider> {
public:
    using CLXUnknown::CLXUnknown;

    CursorSpec GetCursor(IControlView* view, POINT globalPoint,
                         ICursorMgr::eCursorModifierState modifiers) override;
    bool16 LocationAffectsCursor(HRGN) override { return false; }
    bool16 ModifiersAffectCursor(HRGN) override { return false; }
    bool16 HasLockedState() override { return true; }
    void SetSingleCursor(const CursorSpec&) override {}
};

/// Says which provider chooses the cursor over a widget. It doesn't hold the provider.
class GIZMOTRAY_EXPORT CCursorRegion : public CLXUnknown<ICursorRegion> {
public:
    using CLXUnknown::CLXUnknown;

    void SetCursorProvider(ICursorProvider* provider) override { fProvider = provider; }
    ICursorProvider* GetCursorProvider() const override { return fProvider; }
    virtual ~CCursorRegion();

private:
    ICursorProvider* fProvider = nullptr;
};
