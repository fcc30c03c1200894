#pragma once

#include "core/plugin/Export.h"
#include "core/selection/ActiveSelectionObserver.h"
#include "platform/host/selection/GraphicState.h"

/// The base of the observer of a panel that shows one class of rendering object, such as colours or gradients.
/// It follows the active selection and the graphic state behind it, and says through its hooks what to show.
///
/// A subclass sets fRenderClass before it attaches. The message that a hook gets is good only during the call.
class GIZMOTRAY_EXPORT GraphicStateObserver : public ActiveSelectionObserver {
public:
    /// The ID under which it stands on its boss.
    static constexpr LXIID kIID{0x2B74};

    explicit GraphicStateObserver(ILXUnknown* boss);

    void AutoDetach() override;
    void LazyUpdate(ISubject* subject, const LXIID& protocol, const LazyNotificationData* data) override;
    ~GraphicStateObserver() override;

protected:
    void HandleSelectionChanged(const ISelectionMessage* message) override;
    void HandleSelectionAttributeChanged(const ISelectionMessage* message) override;
    void HandleActiveSelectionChanged() override;
    void HandleSelectionUpdate(const ClassID& change, ISubject* subject, const LXIID& protocol,
                               void* changedBy) override;

    /// Whether the selection has a fill and stroke. An override calls this one, which calls EnableRenderObject.
    virtual void EnableWidget(bool16 enable);
    /// Brings the graphic state up to date with the selection, and shows it.
    virtual void HandleGraphicAttributeChanged();
    /// Moves the attachments from one graphic state to another. Either may be null.
    virtual void HandleGraphicStateChange(IGraphicStateAccessor* oldState, IGraphicStateAccessor* newState);
    /// Chooses among the hooks below.
    virtual void RenderingObjectChanged(GfxStateRenderObjectChangeMsg* message);

    virtual void UpdateToRenderObject(UID renderObject, GfxStateRenderObjectChangeMsg* message) = 0;
    /// Nothing is painted. The UID, that of the "none" object, may be invalid.
    virtual void UpdateToNone(UID noneObject, GfxStateRenderObjectChangeMsg* message) = 0;
    /// There is no one object to show.
    virtual void UpdateToIndeterminate(GfxStateRenderObjectChangeMsg* message) = 0;
    virtual void UpdateToBlockChange(GfxStateRenderObjectChangeMsg* /*message*/) {}
    virtual void UpdateToClearAllBlocks(GfxStateRenderObjectChangeMsg* /*message*/) {}
    /// An object of another class than the panel's is in use.
    virtual void DeactivateRenderObject(GfxStateRenderObjectChangeMsg* /*message*/) {}
    /// Called in idle time only.
    virtual void ColorTransformationChange(GfxStateRenderObjectChangeMsg* /*message*/) {}
    /// The classes that the user may choose from now.
    virtual void EnableRenderObject(const R8Vector<ClassID>* /*renderClasses*/) {}

    InterfacePtr<IGraphicStateAccessor> fGraphicState;
    /// The class of rendering object that the panel shows.
    ClassID fRenderClass;
    /// What EnableWidget was last given.
    bool16 fWidgetIsEnabled = true;

private:
    using Message = GfxStateRenderObjectChangeMsg;

    InterfacePtr<IGraphicStateRenderObjects> QueryRenderObjects() const;
    void AttachToState(const IGraphicStateAccessor* state);
    void DetachFromState(const IGraphicStateAccessor* state);
    void DropMembership(const IGraphicStateRenderObjects* renderObjects) const;

    bool IsSwatchChangeOfInterest(const LazyNotificationData* data) const;
    void HandleSwatchChange();
    void HandleLazyStateChange(const LazyNotificationData* data);
    void ReportChangeOf(ClassID renderClass, IGraphicAttributeSuite* suite);

    void ShowNewState(Message* message);
    void ShowChangeOf(ClassID changedClass, Message* message);
    void ShowObjectOf(ClassID renderClass, Message* message);
    void ShowNone(Message* message);
};
