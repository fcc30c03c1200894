#pragma once

#include "platform/host/Commands.h"
#include "platform/host/DataHolders.h"
#include "platform/host/Document.h"
#include "platform/palette/PaletteRef.h"

#include <memory>
#include <vector>

class IDocumentPresentation;

/// Tells the presentations of one kind, such as layouts, from the rest.
class PresentationKindMatcher {
public:
    virtual ~PresentationKindMatcher() = default;
    virtual bool IsSameKind(IDocumentPresentation* presentation) const = 0;
};

/// One window onto a document: a tab in the application's frame, or a floating window.
///
/// The ReservedForHost operations hold places in the table that the host keeps for operations of its own.
/// Nothing in the library or in the stand-in calls them, so a presentation fills them with bodies that do
/// nothing.
class IDocumentPresentation : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x16435};

    enum SchedulingBehavior : int32 { kProcessNow = 0, kSchedule = 1 };

    virtual IDocument* GetDocument() const = 0;
    virtual UIDRef GetDocumentUIDRef() const = 0;

    virtual bool16 IsVisible() const = 0;
    virtual bool16 IsFloating() const = 0;
    virtual void Float() = 0;
    virtual bool16 IsMinimized() const = 0;
    /// Minimises a floating window, or restores one that is minimised. Maximize does likewise.
    virtual void Minimize() = 0;
    virtual bool16 IsMaximized() const = 0;
    virtual void Maximize() = 0;
    virtual bool16 IsActive() const = 0;
    virtual void MakeActive() = 0;
    virtual bool16 IsFrontmostInTabGroup() const = 0;
    virtual void MakeFrontmostInTabGroup() = 0;

    /// As the palette library reckons them, and in pixels of the screen.
    virtual RECT GetPresentationBounds() const = 0;
    virtual RECT GetPresentationPlatformBounds() const = 0;
    /// The size that it would like when it floats; the constrained one is for when it is docked.
    virtual SysSize GetPreferredSize() const = 0;
    virtual void ChangePreferredSize(const SysSize& size) = 0;
    virtual SysSize GetPreferredConstrainedSize() const = 0;
    virtual void ChangePreferredConstrainedSize(const SysSize& size) = 0;
    virtual void GetWidthRange(float* minimum, float* maximum) const = 0;
    virtual void ChangeWidthRange(float minimum, float maximum) = 0;
    virtual void GetHeightRange(float* minimum, float* maximum) const = 0;
    virtual void ChangeHeightRange(float minimum, float maximum) = 0;

    /// Whether the tab shows the mark of unsaved changes.
    virtual bool16 GetDocumentModifiedState() const = 0;
    virtual void ChangeDocumentModifiedState(bool16 modified) = 0;

    virtual void ReservedForHost1() = 0;
    virtual void ReservedForHost2() = 0;

    /// A command that closes just this presentation.
    virtual InterfacePtr<ICommand> CreateCloseCommand(bool16 allowCancel) = 0;
    /// Closes it, and with the last one the document.
    virtual ErrorCode ClosePresentation(SchedulingBehavior scheduling, bool16 allowCancel) = 0;
    /// Whether it can keep its document open by itself.
    virtual bool16 IsAutonomous() const = 0;

    /// Pass kNullString itself as the third text to leave that label out.
    virtual void GetPresentationLabels(LXString& first, LXString& second, LXString& third) const = 0;
    virtual void SetPresentationLabels(const LXString& first, const LXString& second,
                                       const LXString& third) = 0;

    virtual void ReservedForHost3() = 0;
    virtual void ReservedForHost4() = 0;
    virtual std::unique_ptr<PresentationKindMatcher> CreateKindMatcher() const = 0;
    virtual void ReservedForHost5() = 0;
    virtual void ReservedForHost6() = 0;
    virtual void ReservedForHost7() = 0;
    virtual void ReservedForHost8() = 0;
    virtual void ReservedForHost9() = 0;
    virtual void ReservedForHost10() = 0;
    virtual void ReservedForHost11() = 0;
    virtual void ReservedForHost12() = 0;

    virtual PaletteRef GetPaletteRef() const = 0;
};

// The ITextControlData under which a presentation's boss keeps each of its labels.
inline constexpr LXIID kFirstPresentationLabelIID{0x16433};
inline constexpr LXIID kSecondPresentationLabelIID{0x1643E};
inline constexpr LXIID kThirdPresentationLabelIID{0x16434};

// Announced with the IDocumentPresentation on the list's subject, on the protocol IPresentationList::kIID.
inline constexpr ClassID kPresentationAddedMsg{0x16484};
inline constexpr ClassID kPresentationRemovedMsg{0x16485};

/// A document's presentations, oldest first. It holds them; none that it answers is counted.
class IPresentationList : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x16436};

    virtual void AddPresentation(IDocumentPresentation* presentation) = 0;
    virtual void PresentationHasOpened(IDocumentPresentation* presentation) = 0;
    virtual void PresentationHasClosed(IDocumentPresentation* presentation) = 0;
    virtual void CloseNthPresentation(int32 index) = 0;
    virtual void CloseAllPresentations() = 0;
    /// kNotFound for a presentation that is not in the list.
    virtual int32 Find(IDocumentPresentation* presentation) const = 0;
    virtual int32 Length() const = 0;
    /// Null for an index outside the list.
    virtual IDocumentPresentation* At(int32 index) const = 0;
};

/// On the session: whether new documents open as tabs, and not as floating windows.
using IPlacementPreference = IValueHolder<bool16, 0x16412>;

using PresentationCriterion = bool (*)(IDocumentPresentation* presentation);
using RelatedPresentationCriterion = bool (*)(IDocumentPresentation* reference,
                                              IDocumentPresentation* candidate);

/// A utility that finds presentations. None that it answers is counted.
class IPresentationUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x16422};

    using Presentations = R8Vector<IDocumentPresentation*>;

    /// May be null.
    virtual IDocumentPresentation* GetActivePresentation() const = 0;
    /// The presentations of the database's document that meet the criterion and all the further ones.
    virtual Presentations FindPresentations(IDataBase* dataBase, PresentationCriterion criterion,
                                            const std::vector<PresentationCriterion>& further) const = 0;
    /// The first of the database's document, or null.
    virtual IDocumentPresentation* GetPresentationOf(IDataBase* dataBase) const = 0;
};
