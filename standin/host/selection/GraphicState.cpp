/*
 * Keeps, for each workspace, a graphic state made of the current render class and the render
 * object of each class. A lookup goes from a database to its workspace, through the Accessor there
 * to the state boss, and ends at the RenderObjects on it. Choose, undo and synchronization change
 * that object's fields directly, and Announce tells the observers on the same boss. The utilities
 * decide which workspace is meant, so a document and the session are served by one path.
 */
#include "standin/host/selection/GraphicState.h"

#include "platform/host/ListLazyNotificationData.h"
#include "standin/host/Bosses.h"
#include "standin/host/Commands.h"
#include "standin/host/Documents.h"
#include "standin/host/Holder.h"
#include "standin/host/Session.h"
#include "standin/host/Subject.h"

namespace standin {

namespace {

constexpr ClassID kGraphicStateBoss = ClassID::Named("GraphicStateBoss");

class Accessor : public CLXUnknown<IGraphicStateAccessor> {
public:
    /// The state goes by the UIDRef of its workspace.
    explicit Accessor(ILXUnknown* boss) : CLXUnknown(boss)
    {
        SetPersistentIdentity(fState, GetDataBase(boss), GetUID(boss));
    }

    InterfacePtr<ILXUnknown> QueryStateInterface(LXIID iid) const override
    {
        return InterfacePtr<ILXUnknown>{fState, iid};
    }

private:
    // This initializer runs before the constructor's body, so the state already exists when it is
    // given its identity.
    InterfacePtr<ILXUnknown> fState = NewBoss(kGraphicStateBoss);
};

class Membership : public CLXUnknown<IRenderClassMembership> {
public:
    using CLXUnknown::CLXUnknown;

    void SetMember(ClassID renderClass, bool16 isMember) override
    {
        // The set belongs to the RenderObjects on the same boss, so IsRenderObjectClass sees the
        // change at once. Adding a member twice or removing an absent one changes nothing.
        std::set<ClassID>& members = As<RenderObjects>(this)->members;
        if (isMember)
            members.insert(renderClass);
        else
            members.erase(renderClass);
    }
};

class AttrMessage : public IGraphicAttrMessage {
public:
    AttrMessage(Type type, const R8Vector<ClassID>& attributes) : fType(type), fAttributes(attributes) {}

    Type GetType() const override { return fType; }
    bool16 Concerns(ClassID attribute) const override { return IndexIn(fAttributes, attribute) != kNotFound; }

    ClassID GetAttribute(int32 index) const override
    {
        // An index outside the list, a negative one included, yields kInvalidClass instead of
        // reading past the end.
        return IsIndexIn(fAttributes, index) ? fAttributes[index] : kInvalidClass;
    }

private:
    Type fType;
    // A copy, because the message is handed out in a unique_ptr and may outlive the caller's list.
    R8Vector<ClassID> fAttributes;
};

struct ClearAllBlocksCommand : Command {
    using Command::Command;

    ErrorCode Do() override
    {
        // The database in the command's IUIDData selects the state whose observers are told; a
        // null one selects that of the session.
        RenderObjectsOf(Peek<IUIDData>(this)->Get().dataBase)
            .Announce(GfxStateRenderObjectChangeMsg::kAllBlocksCleared);
        return kSuccess;
    }
};

} // namespace

void RenderObjects::Choose(ClassID renderClass, UID object)
{
    // Both fields are set before the announcement, so that an observer that reads the state back
    // finds the new values.
    currentClass = renderClass;
    objects[renderClass] = object;
    Announce(GfxStateRenderObjectChangeMsg::kRenderObjectChanged, &renderClass);
}

void RenderObjects::Announce(GfxStateRenderObjectChangeMsg::Kind kind, const void* data)
{
    // The message lives on the stack, and its data may point at a caller's parameter, so both are
    // good only during this call. What lazy observers get later travels in the separate list,
    // which carries the kind alone.
    GfxStateRenderObjectChangeMsg message{kind, data, this};
    auto kinds = std::make_unique<ListLazyNotificationData<int32>>();
    kinds->ItemChanged(kind);
    Peek<ISubject>(this)->ChangeInDataBase(nullptr, kGraphicStateBoss, kIID, &message, std::move(kinds));
}

UID RenderObjects::GetRenderObject(ClassID renderClass) const
{
    // A lookup with operator[] would add an entry for each class that is merely asked about.
    const auto found = objects.find(renderClass);
    return found == objects.end() ? kInvalidUID : found->second;
}

ErrorCode RenderObjects::SetRenderObject(ClassID renderClass, UID object, bool16 makeCurrent)
{
    if (!renderClass.IsValid())
        return kFailure;

    // Class and map are captured by value before either changes, and Hold keeps the state alive as
    // long as the undo step. On undo the map comes back first, so that Choose reads the old object
    // from it. If the old class had no entry, Choose adds one with kInvalidUID, which
    // GetRenderObject reports just as it does a missing one.
    RecordUndo([self = Hold(this), oldClass = currentClass, oldObjects = objects] {
        self->objects = oldObjects;
        self->Choose(oldClass, self->GetRenderObject(oldClass));
    });
    objects[renderClass] = object;
    if (makeCurrent)
        Choose(renderClass, object);
    return kSuccess;
}

InterfacePtr<ILXUnknown> GraphicStateUtils::QueryActiveGraphicState() const
{
    return QueryGraphicState(GetDataBase(ActiveDocument()));
}

InterfacePtr<ILXUnknown> GraphicStateUtils::QueryGraphicState(IDataBase* dataBase) const
{
    // The result is the workspace, not the state itself; RenderObjectsOf still has to go through
    // the accessor on it.
    const auto document = QueryDocumentOf(dataBase);
    return document ? Instantiate<ILXUnknown>(document->GetWorkspace())
                    : InterfacePtr<ILXUnknown>{Session()->QueryWorkspace()};
}

std::unique_ptr<IGraphicAttrMessage>
GraphicStateUtils::CreateAttrMessage(IGraphicAttrMessage::Type type, const R8Vector<ClassID>& attributes) const
{
    return std::make_unique<AttrMessage>(type, attributes);
}

void GraphicStateUtils::SynchronizeRenderObject(ClassID renderClass, IGraphicAttributeSuite* suite,
                                                IGraphicStateRenderObjects* renderObjects, bool16 notify)
{
    // Copies the object of the stroke or of the fill, whichever is active, into the state. The
    // current class stays as it is and no undo step is recorded.
    RenderObjects* state = As<RenderObjects>(renderObjects);
    state->objects[renderClass] =
        strokeIsActive ? suite->GetStrokeRenderObject(renderClass) : suite->GetFillRenderObject(renderClass);
    if (notify)
        state->Announce(GfxStateRenderObjectChangeMsg::kRenderObjectChanged, &renderClass);
}

RenderObjects& RenderObjectsOf(IDataBase* dataBase)
{
    const InterfacePtr<IGraphicStateAccessor> state{
        Peek<IGraphicStateUtils>(Utilities())->QueryGraphicState(dataBase)};
    return *As<RenderObjects>(QueryStateInterface<IGraphicStateRenderObjects>(state));
}

void InstallGraphicState()
{
    // These share one boss because they find each other through it: Membership reaches
    // RenderObjects, and RenderObjects reaches the subject.
    DefineBoss(kGraphicStateBoss).With<RenderObjects>().With<Membership>().With<Subject>();
    DefineBoss(kDocumentWorkspaceBoss).With<Accessor>();
    DefineBoss(kSessionWorkspaceBoss).With<Accessor>();
    DefineBoss(kClearAllBlocksCommand).With<ClearAllBlocksCommand>().With<Holder<IUIDData>>();
    DefineBoss(kUtilsBoss).With<GraphicStateUtils>();
}

} // namespace standin
