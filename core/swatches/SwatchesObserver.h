#pragma once

#include "core/plugin/Export.h"
#include "platform/host/Subject.h"
#include "platform/host/selection/GraphicState.h"
#include "platform/toolkit/ListBox.h"

/// The observer of a list box whose rows stand for swatches. It keeps the ISelectedUIDListData of a panel
/// around the list up to date and, if that panel's ISwatchApplySwitch is on, paints with a swatch that is
/// chosen alone.
///
/// A message whose changedBy points to a true bool16 is recorded, but applies nothing.
class GIZMOTRAY_EXPORT SwatchesObserver : public CObserver {
public:
    /// The ID under which it stands on its boss.
    static constexpr LXIID kIID{0x4001};

    explicit SwatchesObserver(ILXUnknown* boss) : CObserver(boss) {}

    void Update(const ClassID& change, ISubject* subject, const LXIID& protocol, void* changedBy) override;
    void AutoAttach() override;
    void AutoDetach() override;
    ~SwatchesObserver() override = default;

protected:
    /// Records the selected swatches. False, and nothing is recorded, when the user picked a disabled row.
    /// The state may be null here, and in none of the hooks below.
    virtual bool16 UpdateSwatchesUIDData(IGraphicStateRenderObjects* state, const ClassID& change);
    /// Makes the swatch the rendering object of its class, and applies it. False when the state refuses.
    virtual bool16 UpdateRenderObject(IGraphicStateRenderObjects* state, ClassID swatchClass, UID swatch,
                                      UID previous);
    /// Paints the selection with the swatch. False when the swatch cannot do that.
    virtual bool16 ApplyRenderObjectAttributes(IDataBase* dataBase, UID swatch, UID previous, bool16 isRepeat);
    /// Called for the one chosen swatch, inside the command sequence. Answers whether anything was done.
    virtual bool16 ProcessGraphicStateChanges(IGraphicStateRenderObjects* state, const UIDRef& swatch,
                                              const ClassID& change);

private:
    bool16 ClearEveryBlock(IGraphicStateRenderObjects* state, const UIDRef& swatch, const ClassID& change);
    bool16 HandleRenderObjectChanged(IGraphicStateRenderObjects* state, const UIDRef& swatch,
                                     const ClassID& change);

    LXIID fObserverIID = kIID;
    LXIID fProtocol = IListControlData::kIID;
};
