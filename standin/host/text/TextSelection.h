#pragma once

#include "platform/host/Events.h"
#include "platform/host/selection/Highlighter.h"
#include "platform/host/selection/SelectionManager.h"
#include "platform/host/text/TextSelection.h"
#include "standin/host/Bosses.h"

#include <optional>

class IControlView;

namespace standin {

/// The concrete selection of text: a subject, a message queue, extensions and the ITextSelectionData. A
/// plug-in adds its IConcreteSelection.
inline constexpr ClassID kTextSelectionBoss = ClassID::Named("TextSelectionBoss");
/// A selection manager whose suites work on its concrete selection of text. It has no highlighter of its own:
/// a plug-in adds the one that draws its text.
inline constexpr ClassID kTextSelectionManagerBoss = ClassID::Named("TextSelectionManagerBoss");

/// On a selection manager: what the host does with a key that the holder of key focus has left alone.
/// Backspace and Delete delete, the arrow keys move the caret, and with Shift extend the selection. Nothing
/// here types.
class ITextKeys : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("ITextKeys");

    virtual bool16 HandleKey(IEvent* event) = 0;
};

/// How a text selection last changed.
class TextHighlightChange : public ITextHighlightMessage {
public:
    TextHighlightChange(Verdanta::TextRange oldRange, Verdanta::TextRange newRange, const ILXUnknown* target)
        : fOld(std::move(oldRange)), fNew(std::move(newRange)), fTarget(Peek<ILXUnknown>(target))
    {
    }

    Verdanta::TextRange GetNewRange() const override { return fNew; }
    Verdanta::TextRange GetOldRange() const override { return fOld; }
    const LineAnchor* GetNewLineAnchor() const override { return nullptr; }
    const LineAnchor* GetOldLineAnchor() const override { return nullptr; }
    /// A change of the selection alone; any range of it may be redrawn by its lines.
    ChangeKind GetChangeKind(const RangeData*) const override { return kRangeChange; }
    InterfacePtr<ILXUnknown> QueryChangeTarget() const override { return Hold(fTarget.Get()); }

private:
    Verdanta::TextRange fOld;
    Verdanta::TextRange fNew;
    WeakPtr<ILXUnknown> fTarget;
};

/// What a text selection selects: a range of one story, or nothing. Its view is the change target of its
/// highlight messages.
class TextSelectionData : public CLXUnknown<ITextSelectionData> {
public:
    using CLXUnknown::CLXUnknown;

    UIDRef GetStoryRef() const override { return fStory; }
    InterfacePtr<ILXUnknown> QuerySelectedStory() const override;
    InterfacePtr<ITextModel> QueryTextModel() const override;
    /// Always inside the story, with its start first.
    RangeData GetRange() const override;
    void SetShutDown(bool16 shutDown) override;
    bool16 IsShutDown() const { return fShutDown; }

    /// Answers whether anything changed. An invalid story selects nothing.
    bool Select(const UIDRef& story, const RangeData& range);
    /// The end that stays put while a range is extended.
    int32 GetAnchor() const { return fAnchor; }
    void SetAnchor(int32 anchor) { fAnchor = anchor; }
    /// The last change; null before the first.
    const TextHighlightChange* GetLastChange() const { return fLastChange ? &*fLastChange : nullptr; }

    WeakPtr<IControlView> view;

private:
    UIDRef fStory;
    RangeData fRange;
    int32 fAnchor = -1;
    bool16 fShutDown = false;
    std::optional<TextHighlightChange> fLastChange;
};

/// What the selection manager announces on kHighlightMessageProtocol.
class SelectionHighlightChange : public ISelectionHighlightMessage {
public:
    explicit SelectionHighlightChange(const ITextHighlightMessage* text) : fText(text) {}

    ITextHighlightMessage* GetTextMessage() const override { return const_cast<ITextHighlightMessage*>(fText); }

private:
    const ITextHighlightMessage* fText;
};

/// The text selection of a selection manager; null for none.
TextSelectionData* TextSelectionDataOf(const ILXUnknown* manager);

/// The selection of a story view: a manager of kTextSelectionManagerBoss with a concrete text selection, if
/// the plug-in has given that boss one. Null without a view.
InterfacePtr<ISelectionManager> NewStorySelection(IControlView* view, IDataBase* dataBase);

void InstallTextSelection();

} // namespace standin
