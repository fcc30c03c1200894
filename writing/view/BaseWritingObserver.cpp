#include "writing/view/BaseWritingObserver.h"

#include "platform/host/Document.h"
#include "platform/host/Scrap.h"
#include "platform/host/Session.h"
#include "platform/host/TextLines.h"
#include "platform/host/styles/StyleTables.h"
#include "platform/host/text/StoryView.h"
#include "platform/host/text/TextEditing.h"
#include "platform/host/text/TextModel.h"
#include "platform/toolkit/IControlView.h"

namespace {

/// Where a row's subject comes from.
enum class Source {
    kStory,         ///< each shown story that the owning object lists
    kSessionObject, ///< the session's object
    kSession,
    kWorkspace, ///< the workspace to which the owning object relates
    kOwner,     ///< the widget's owning object
    kDocObject, ///< the observed object of the owning object's database
    kOwnBoss,
};

/// One attachment. Without a kind it takes the plain form; a row that is tested plain asks in the plain form
/// whether it is attached, and attaches with its kind.
struct Row {
    Source source;
    LXIID protocol;
    std::optional<ISubject::AttachmentKind> kind;
    bool testedPlain = false;
    bool needsOwner = false;
};

constexpr auto kRegular = ISubject::kRegular;
constexpr auto kLazy = ISubject::kLazy;
constexpr auto kRegularAndLazy = ISubject::kRegularAndLazy;
constexpr std::nullopt_t kPlain = std::nullopt;

// The observer listens on every protocol on which its subjects may announce a change to what the view shows,
// and handles only the session's text check itself; the rest is for its subclasses. A row says where the
// subject comes from and how the observer attaches to it.
const Row kRows[] = {
    {Source::kStory, ITextModel::kIID, kRegular},
    {Source::kStory, kStoryProtocolA42D, kRegular},
    {Source::kStory, kStoryProtocolBB23, kRegular},
    {Source::kStory, kStoryProtocolBB22, kRegular},
    {Source::kStory, kStoryProtocolA421, kRegularAndLazy},
    {Source::kStory, kStoryProtocolA2A6, kLazy},
    {Source::kStory, kStoryProtocolA2A7, kLazy},
    {Source::kStory, kStoryProtocolA41D, kLazy},
    {Source::kStory, kStoryProtocolB66E, kRegular},
    {Source::kStory, kStoryProtocolB66F, kRegular},
    {Source::kSessionObject, kSessionObjectProtocolA41C, kRegular, /*testedPlain=*/true},
    {Source::kSessionObject, kSessionObjectProtocolA473, kPlain},
    {Source::kSessionObject, kSessionObjectProtocolA428, kPlain},
    {Source::kSession, ISessionTextCheck::kIID, kPlain},
    {Source::kSessionObject, kSessionObjectProtocol1330D, kRegular},
    {Source::kSessionObject, kSessionObjectProtocol18001, kRegular, false, /*needsOwner=*/true},
    {Source::kSessionObject, kSessionObjectProtocolA284, kPlain, false, true},
    // The scrap reset's protocol, on both the session's object and the workspace.
    {Source::kSessionObject, IScrapReset::kIID, kRegular, false, true},
    {Source::kWorkspace, IScrapReset::kIID, kRegular, false, true},
    // Styles of the ordinary kind that the workspace has added, removed or changed.
    {Source::kWorkspace, kOrdinaryStyleKindIID, kPlain, false, true},
    {Source::kWorkspace, kWorkspaceProtocol13510, kRegular, true, true},
    {Source::kOwner, kOwningObjectProtocol13526, kRegular, true, true},
    {Source::kOwner, kOwningObjectProtocolA422, kRegular, false, true},
    {Source::kDocObject, kDocObjectProtocol, kRegular, true, true},
    {Source::kWorkspace, kWorkspaceProtocolBF0C, kRegular, false, true},
    {Source::kOwnBoss, kWritingWidgetProtocol, kRegular},
};

bool16 IsAttached(const ISubject* subject, const Row& row, const IObserver* observer)
{
    if (!row.kind || row.testedPlain)
        return subject->IsAttached(observer, row.protocol, IObserver::kIID);
    return subject->IsAttached(*row.kind, observer, row.protocol, IObserver::kIID);
}

void Attach(ISubject* subject, const Row& row, IObserver* observer)
{
    if (IsAttached(subject, row, observer))
        return;
    if (row.kind)
        subject->AttachObserver(*row.kind, observer, row.protocol, IObserver::kIID);
    else
        subject->AttachObserver(observer, row.protocol, IObserver::kIID);
}

void Detach(ISubject* subject, const Row& row, IObserver* observer)
{
    if (!IsAttached(subject, row, observer))
        return;
    if (row.kind)
        subject->DetachObserver(*row.kind, observer, row.protocol, IObserver::kIID);
    else
        subject->DetachObserver(observer, row.protocol, IObserver::kIID);
}

} // namespace

/// The subjects of the rows, each null when it is missing.
struct BaseWritingObserver::Subjects {
    std::vector<UIDRef> stories;
    bool hasOwner = false;
    InterfacePtr<ISubject> sessionObject;
    InterfacePtr<ISubject> session;
    InterfacePtr<ISubject> workspace;
    InterfacePtr<ISubject> owner;
    InterfacePtr<ISubject> docObject;
    InterfacePtr<ISubject> ownBoss;

    ISubject* Of(Source source) const
    {
        switch (source) {
        case Source::kSessionObject: return sessionObject;
        case Source::kSession: return session;
        case Source::kWorkspace: return workspace;
        case Source::kOwner: return owner;
        case Source::kDocObject: return docObject;
        case Source::kOwnBoss: return ownBoss;
        case Source::kStory: break;
        }
        return nullptr;
    }

    /// Runs the operation for each row that has its subject, the stories' rows once for each story.
    template <class Operation>
    void ForEachRow(Operation operation) const
    {
        for (const UIDRef& story : stories) {
            const auto subject = Instantiate<ISubject>(story);
            for (const Row& row : kRows) {
                if (subject && row.source == Source::kStory)
                    operation(subject.Get(), row);
            }
        }
        for (const Row& row : kRows) {
            if (row.source == Source::kStory || (row.needsOwner && !hasOwner))
                continue;
            if (ISubject* subject = Of(row.source))
                operation(subject, row);
        }
    }
};

BaseWritingObserver::BaseWritingObserver(ILXUnknown* boss) : CObserver(boss, IObserver::kIID) {}

BaseWritingObserver::~BaseWritingObserver() = default;

BaseWritingObserver::Subjects BaseWritingObserver::CollectSubjects() const
{
    Subjects subjects;
    const InterfacePtr<IWidgetModelRef> model{this};
    const auto owner = model ? Instantiate<ILXUnknown>(model->GetModelRef(), IDocument::kIID) : nullptr;
    subjects.hasOwner = owner != nullptr;

    const InterfacePtr<ITextLines> lines{this};
    const InterfacePtr<IStoryListOwner> storyList{owner};
    const int32 storyCount = lines && storyList ? lines->GetStoryCount() : 0;
    for (int32 story = 0; story < storyCount; ++story) {
        const UIDRef ref = lines->GetStoryRef(story);
        if (storyList->IndexOfStory(ref.uid) >= 0)
            subjects.stories.push_back(ref);
    }

    subjects.sessionObject = InterfacePtr<ISubject>{GetExecutionContextSession()->GetSessionObject()};
    subjects.session = InterfacePtr<ISubject>{GetExecutionContextSession()};
    if (InterfacePtr<IWidgetOwner> widgetOwner{owner})
        subjects.workspace = InterfacePtr<ISubject>{
            Instantiate<ILXUnknown>(widgetOwner->GetRelatedRef(), IWorkspaceObject::kIID)};
    subjects.owner = InterfacePtr<ISubject>{owner};
    if (const auto utils = UtilsBoss::QueryUtils<IDocObjectUtils>(); utils && owner)
        subjects.docObject = Instantiate<ISubject>(utils->GetObjectRef(GetDataBase(owner)));
    subjects.ownBoss = InterfacePtr<ISubject>{this};
    return subjects;
}

void BaseWritingObserver::AutoAttach()
{
    const Subjects subjects = CollectSubjects();
    subjects.ForEachRow([this](ISubject* subject, const Row& row) { Attach(subject, row, this); });
    for (const UIDRef& story : subjects.stories) {
        if (std::ranges::find(fAttachedStories, story) == fAttachedStories.end())
            fAttachedStories.push_back(story);
    }
    CObserver::AutoAttach();
}

void BaseWritingObserver::AutoDetach()
{
    CObserver::AutoDetach();
    Subjects subjects = CollectSubjects();
    for (const UIDRef& story : std::exchange(fAttachedStories, {})) {
        if (std::ranges::find(subjects.stories, story) == subjects.stories.end())
            subjects.stories.push_back(story);
    }
    subjects.ForEachRow([this](ISubject* subject, const Row& row) { Detach(subject, row, this); });
}

void BaseWritingObserver::Update(const ClassID& change, ISubject*, const LXIID& protocol, void*)
{
    if (change != kSessionTextCheckChangedMsg || protocol != ISessionTextCheck::kIID)
        return;

    const InterfacePtr<ITextLines> lines{this};
    const WideString marked = lines ? lines->GetMarkText(/*story=*/0) : WideString{};
    if (marked.IsEmpty())
        return;
    const auto check = QuerySessionService<ISessionTextCheck>();
    if (check && !check->AcceptsText(marked, kMarkedTextCheck))
        lines->SetMarkText(WideString{}, /*invalidate=*/true);
}

void BaseWritingObserver::Compose(int32 start, int32 end, const ClassID&)
{
    const InterfacePtr<ITextLines> lines{this};
    const InterfacePtr<IWidgetStoryRef> storyRef{this};
    if (!lines || !lines->GetModeFlag())
        return;

    int32 unused = 0;
    const int32 line = lines->GetLineOfIndex(start, &unused, /*leanBack=*/false, /*compose=*/true);
    if (line < 0)
        return;
    if (InterfacePtr<ILineComposer> composer{this})
        composer->Recompose(storyRef ? storyRef->GetStoryRef() : UIDRef::gNull, line, start, end, /*flags=*/0,
                            /*options=*/0, /*reserved=*/0, /*data=*/nullptr);
    lines->RefreshView(/*scroll=*/false);
}
