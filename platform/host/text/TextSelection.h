#pragma once

#include "platform/host/DataBase.h"
#include "platform/host/Strings.h"
#include "platform/host/text/TextRange.h"

class IControlView;
class IEventHandler;
struct LineAnchor;

/// Named when a text selection tells its suites that it has changed.
inline constexpr LXIID kTextSelectionChangeIID{0x2B9};

/// A suite of a selection: places and clears the selection of text.
class ITextSelectionSuite : public ILXUnknown {
public:
    static constexpr LXIID kIID{0xA281};

    /// The handler that gets the keys that the selection types. It is not counted.
    virtual void SetTargetEventHandler(IEventHandler* handler) = 0;
    /// Selects the range of the story.
    virtual void SetTextSelection(const RangeData& range, const UIDRef& story, int32 flags) = 0;
    virtual void Deselect() = 0;
};

/// A suite of a selection: moves it through the text of a story view by units.
class SVTextNavigationSuite : public ILXUnknown {
public:
    static constexpr LXIID kIID{0xA282};

    enum Units : int32 { kCharacter = 1, kWord = 2, kLine = 3, kParagraph = 4, kStory = 5 };
    /// Which end of a range moves next.
    enum LooseEnd : int32 { kEitherEnd = 0, kEndIsLoose = 1 };

    /// A caret at the index; of a range, it keeps the anchor and moves the other end there.
    virtual void SetCaret(int32 index, RangeData::Lean lean) = 0;
    virtual void SelectUnitAt(int32 index, RangeData::Lean lean, Units unit) = 0;
    /// The start of the unit around the index, and its end.
    virtual int32 GetUnitRange(Units unit, int32 index, int32& end) const = 0;
    /// The range selected. The flag is set when its lean means nothing.
    virtual RangeData GetSelection(bool16& leanIsUnset) const = 0;
    /// The changes name the deleted text at the range's ends, kInvalidUID where there is none.
    virtual void SetSelection(const RangeData* range, LooseEnd looseEnd, bool16 scrollIntoView,
                              std::pair<UID, UID> deletedChanges) = 0;
    virtual void SelectAll() = 0;
};

/// On a text selection's boss: what it selects.
class ITextSelectionData : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x27E};

    virtual UIDRef GetStoryRef() const = 0;
    /// Null without a story.
    virtual InterfacePtr<ILXUnknown> QuerySelectedStory() const = 0;
    virtual InterfacePtr<ITextModel> QueryTextModel() const = 0;
    virtual RangeData GetRange() const = 0;
    /// Marks a selection that has been shut down, and selects nothing any more.
    virtual void SetShutDown(bool16 shutDown) = 0;
};

/// A suite of a selection: tells a caret from a range.
class ITextSelectionRange : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x2D3};

    virtual bool16 IsRange() const = 0;
};

/// What changed in the highlight of a text selection.
class ITextHighlightMessage {
public:
    enum ChangeKind : int32 { kNoChange = 0, kRangeChange = 1 };

    virtual Verdanta::TextRange GetNewRange() const = 0;
    virtual Verdanta::TextRange GetOldRange() const = 0;
    /// May be null.
    virtual const LineAnchor* GetNewLineAnchor() const = 0;
    virtual const LineAnchor* GetOldLineAnchor() const = 0;
    /// How the selection changed within the range: kRangeChange when the range's lines may be redrawn alone.
    virtual ChangeKind GetChangeKind(const RangeData* range) const = 0;
    /// Who made the change, with IHighlightChangeTarget; may be null.
    virtual InterfacePtr<ILXUnknown> QueryChangeTarget() const = 0;

protected:
    ~ITextHighlightMessage() = default;
};

/// Decides whether a change of its selection may redraw only some lines of a view.
class IHighlightChangeTarget : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("IHighlightChangeTarget");

    virtual bool16 AllowsLineInvalidation(const IControlView* view, const RangeData& range) const = 0;
};

/// On a concrete selection's boss: the database of what it selects.
class ISelectionDataBase : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x166};

    virtual void SetDataBase(IDataBase* dataBase) = 0;
    virtual IDataBase* GetDataBase() const = 0;
};

/// A suite of a selection: the context menu that a right click opens.
class IContextMenuSuite : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x145};

    /// Empty for none.
    virtual LXString GetContextMenuName() const = 0;
};
