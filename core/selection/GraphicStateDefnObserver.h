#pragma once

#include "core/plugin/Export.h"
#include "core/selection/ActiveSelectionObserver.h"
#include "platform/host/selection/GraphicState.h"

/// The base of the observer of a panel that shows how the active selection is filled and stroked.
/// The suite and the message that a hook gets are good only during the call.
class GIZMOTRAY_EXPORT GraphicStateDefnObserver : public ActiveSelectionObserver {
public:
    /// The ID under which it stands on its boss.
    static constexpr LXIID kIID{0x6E19};

    explicit GraphicStateDefnObserver(ILXUnknown* boss);

    void AutoDetach() override;
    ~GraphicStateDefnObserver() override;

protected:
    void HandleSelectionChanged(const ISelectionMessage* message) override;
    void HandleSelectionAttributeChanged(const ISelectionMessage* message) override;

    /// Chooses among the hooks below. The suite is null when the selection has no fill and stroke.
    virtual void HandleDefinitionChange(IGraphicAttributeSuite* suite, IGraphicAttrMessage* message);
    /// The selection or its attributes have changed. An override may call this one, which calls
    /// UpdateFillRenderData or UpdateStrokeRenderData, for whichever of the two the user is setting.
    virtual void UpdateDefinition(IGraphicAttributeSuite* suite, IGraphicAttrMessage* message) = 0;
    virtual void UpdateFillRenderData(IGraphicAttributeSuite*, UID /*renderObject*/, IGraphicAttrMessage*) {}
    virtual void UpdateStrokeRenderData(IGraphicAttributeSuite*, UID /*renderObject*/, IGraphicAttrMessage*) {}
    virtual void UpdateSwapStrokeAndFill(IGraphicAttributeSuite*, IGraphicAttrMessage*) {}
    /// Called only when the suite goes or comes back. The panel starts enabled.
    virtual void EnableWidget(bool16 /*enable*/) {}

private:
    void HandleChangeMessage(IGraphicAttributeSuite* suite, IGraphicAttrMessage* message);

    bool16 fWidgetIsEnabled = true;
    InterfacePtr<ISelectionManager> fLastSelection;
};
