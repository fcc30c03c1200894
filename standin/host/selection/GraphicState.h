#pragma once

#include "platform/host/selection/GraphicState.h"

#include <map>
#include <set>

namespace standin {

class RenderObjects : public CLXUnknown<IGraphicStateRenderObjects> {
public:
    using CLXUnknown::CLXUnknown;

    /// Makes the class the current one and the object its own, and announces that.
    void Choose(ClassID renderClass, UID object);
    /// Tells the state's regular observers now, and its lazy ones in idle time.
    void Announce(GfxStateRenderObjectChangeMsg::Kind kind, const void* data = nullptr);

    ClassID GetCurrentClass() const override { return currentClass; }
    UID GetRenderObject(ClassID renderClass) const override;
    /// Can be undone.
    ErrorCode SetRenderObject(ClassID renderClass, UID object, bool16 makeCurrent) override;
    bool16 IsIndeterminate(ClassID renderClass) const override { return indeterminate.contains(renderClass); }
    bool16 IsRenderObjectClass(ClassID renderClass) const override { return members.contains(renderClass); }

    ClassID currentClass = kNoneRenderClass;
    std::map<ClassID, UID> objects;
    std::set<ClassID> indeterminate;
    std::set<ClassID> members;
};

class GraphicStateUtils : public CLXUnknown<IGraphicStateUtils> {
public:
    using CLXUnknown::CLXUnknown;

    bool16 IsStrokeActive() const override { return strokeIsActive; }
    bool16 IsFillActive() const override { return !strokeIsActive; }
    bool16 AffectsText() const override { return false; }
    R8Vector<ClassID> GetDefaultRenderClasses() const override { return {kNoneRenderClass}; }
    InterfacePtr<ILXUnknown> QueryGraphicState(IDataBase* dataBase) const override;
    InterfacePtr<ILXUnknown> QueryActiveGraphicState() const override;
    std::unique_ptr<IGraphicAttrMessage> CreateAttrMessage(IGraphicAttrMessage::Type type,
                                                           const R8Vector<ClassID>& attributes) const override;
    void SynchronizeRenderObject(ClassID renderClass, IGraphicAttributeSuite* suite,
                                 IGraphicStateRenderObjects* renderObjects, bool16 notify) override;

    bool strokeIsActive = false;
};

/// The graphic state of a document's database; for null, that of the session.
RenderObjects& RenderObjectsOf(IDataBase* dataBase);

void InstallGraphicState();

} // namespace standin
