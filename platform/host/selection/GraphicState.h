#pragma once

#include "platform/host/DataBase.h"
#include "platform/host/selection/SelectionMessages.h"

#include <memory>

/// The rendering class that paints nothing.
inline constexpr ClassID kNoneRenderClass{0x6E0B};
/// The rendering class of a selection whose items are painted in several ways.
inline constexpr ClassID kIndeterminateRenderClass{0x6E11};

inline constexpr ClassID kStrokeRenderAttribute{0x6E64};
inline constexpr ClassID kFillRenderAttribute{0x6E68};

/// Empties every block of the graphic state that its IUIDData names.
inline constexpr ClassID kClearAllBlocksCommand{0x6E3A};

/// What the graphic attribute suite says about a change.
class IGraphicAttrMessage : public SelectionSuiteData {
public:
    enum Type : int32 {
        kAttributesApplied = 3,
        kStrokeAndFillSwapped = 6,
        kSelectionReplaced = 7,
        kRenderObjectApplied = 0x12C,
    };

    virtual Type GetType() const = 0;
    virtual bool16 Concerns(ClassID attribute) const = 0;
    /// kInvalidClass when there is none at that index.
    virtual ClassID GetAttribute(int32 index) const = 0;
};

/// The fill and stroke of a selection.
class IGraphicAttributeSuite : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x6E32};

    struct RenderClasses {
        R8Vector<ClassID> fill;
        R8Vector<ClassID> stroke;
    };

    virtual ClassID GetFillRenderClass() const = 0;
    virtual ClassID GetStrokeRenderClass() const = 0;
    virtual UID GetFillRenderObject(ClassID renderClass) const = 0;
    virtual UID GetStrokeRenderObject(ClassID renderClass) const = 0;
    /// The classes with which the selection can be painted.
    virtual RenderClasses GetOfferedRenderClasses() const = 0;
};

/// The present rendering object (a colour, a gradient) of each rendering class. Changes are announced on this
/// protocol: at once with a GfxStateRenderObjectChangeMsg, and lazily with a list of their kinds as int32.
class IGraphicStateRenderObjects : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x6E06};

    virtual ClassID GetCurrentClass() const = 0;
    virtual UID GetRenderObject(ClassID renderClass) const = 0;
    virtual ErrorCode SetRenderObject(ClassID renderClass, UID object, bool16 makeCurrent) = 0;
    virtual bool16 IsIndeterminate(ClassID renderClass) const = 0;
    /// Whether the class is marked as one in use, though another may be the current one.
    virtual bool16 IsRenderObjectClass(ClassID renderClass) const = 0;
};

/// Beside IGraphicStateRenderObjects: sets the mark that IsRenderObjectClass reads.
class IRenderClassMembership : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x6E45};

    virtual void SetMember(ClassID renderClass, bool16 isMember) = 0;
};

struct GfxStateRenderObjectChangeMsg {
    enum Kind : int32 {
        kRenderObjectChanged = 0, ///< The data points to the ClassID concerned.
        kBlockChanged = 1,
        kAllBlocksCleared = 2,
        kColorTransformationChanged = 3,
        kClassesEnabled = 4, ///< The data points to a pointer to an R8Vector of ClassID.
        kGraphicStateChanged = 5,
    };

    Kind kind = kRenderObjectChanged;
    const void* data = nullptr;
    IGraphicStateRenderObjects* renderObjects = nullptr;
    IGraphicAttributeSuite* suite = nullptr;
};

/// On a workspace: the way to its graphic state, which is another boss.
class IGraphicStateAccessor : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x6E0C};

    virtual InterfacePtr<ILXUnknown> QueryStateInterface(LXIID iid) const = 0;
};

/// Null also without a graphic state.
template <class Interface>
InterfacePtr<Interface> QueryStateInterface(const IGraphicStateAccessor* state)
{
    return state ? Typed<Interface>(state->QueryStateInterface(Interface::kIID)) : nullptr;
}

class IGraphicStateUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x16DA};

    // Which of the two the user is setting.
    virtual bool16 IsStrokeActive() const = 0;
    virtual bool16 IsFillActive() const = 0;
    /// Whether a swatch goes to the text of the selected frames, and not to the frames.
    virtual bool16 AffectsText() const = 0;

    virtual R8Vector<ClassID> GetDefaultRenderClasses() const = 0;
    /// The boss that carries the IGraphicStateAccessor of the database; for null, that of the session.
    virtual InterfacePtr<ILXUnknown> QueryGraphicState(IDataBase* dataBase) const = 0;
    /// That of the document in front or, without one, of the session.
    virtual InterfacePtr<ILXUnknown> QueryActiveGraphicState() const = 0;
    virtual std::unique_ptr<IGraphicAttrMessage>
    CreateAttrMessage(IGraphicAttrMessage::Type type, const R8Vector<ClassID>& attributes) const = 0;
    /// Makes the class's rendering object the one that the selection has.
    virtual void SynchronizeRenderObject(ClassID renderClass, IGraphicAttributeSuite* suite,
                                         IGraphicStateRenderObjects* renderObjects, bool16 notify) = 0;
};
