#pragma once

#include "platform/host/Commands.h"
#include "platform/host/ReferencePoint.h"
#include "platform/host/layout/ItemCommands.h"
#include "platform/host/layout/LayoutSelection.h"
#include "tools/tracking/CLayoutTracker.h"

class IGraphicsContext;
class ISelectionManager;

/// The base of trackers that transform the selected page items of a layout view by a drag, or the selected
/// points of their paths.
///
/// At the press it decides whether it transforms the selection itself, or hands the press to the tracker that
/// the registry has for it: that of an empty or untransformable selection, that of the reference point, or
/// that of locked items. A tracker that hands off answers false from its begin, and its caller lets go of it.
///
/// A subclass makes the transform command and runs the drag in StartDrag, ContinueDrag and StopDrag:
/// - StartDrag: InitialCommandSequence; QueryTransformCommand, and QueryDuplicateCommand when IsDuplicating;
///   CreateSprite, or InitializePathSprite for points; then ShowSprite.
/// - ContinueDrag: update the command; DuplicateItems_ once the press has been held, if it wants to show the
///   duplicates live; EraseSprite where the sprite needs it, and ShowSprite.
/// - StopDrag: FinalCommandSequence, then DestroySprite.
/// The drag is then one undo step, which duplicates the items first when the user drags with Option/Alt.
/// A release without a drag sets the layout's reference point at the press.
///
/// The tracker owns its two commands and the open sequence, which the destructor aborts. A copy has commands
/// of its own references, and no sequence.
class GIZMOTRAY_EXPORT CTransformTracker : public CLayoutTracker {
public:
    CTransformTracker(const CTransformTracker&) = default;
    CTransformTracker& operator=(const CTransformTracker&) = default;

    /// Snaps to nothing until the drag asks for more.
    bool16 BeginTracking(IEvent* event) override;
    /// A change of Option/Alt or Command counts as a move.
    void ContinueTracking(const LXPoint& point, bool16 moved) override;
    bool16 EndTracking(IEvent* event) override;
    void AbortTracking(IEvent* event) override;
    /// Decides who tracks the press; see above. fStartPoint holds the adjusted press point.
    bool16 DoBeginTracking(IEvent* event) override;
    void Initialize(IEvent* event) override;
    ~CTransformTracker() override;

protected:
    explicit CTransformTracker(ILXUnknown* boss);

    /// Whether Option/Alt is down and the selection can be duplicated.
    virtual bool16 IsDuplicating();
    /// Whether the duplicate command has run; the items to transform are then the duplicates.
    virtual bool16 HasDuplicated() { return fHasDuplicated; }
    /// Whether every item is locked, so that only duplicates can be transformed.
    virtual bool16 MustDuplicate() { return fMustDuplicate; }
    /// Whether a press can set or be handed to the layout's reference point.
    virtual bool16 HasReferencePoint() { return true; }
    /// Handed to the reference point's tracker on an Option/Alt press.
    virtual uint32 GetOptionDlgID() { return 0; }
    /// Duplicates the items, or their selected points, onto the current layer of the front view. May be null.
    virtual InterfacePtr<ICommand> CreateDuplicateCommand(const UIDList& items);
    /// The items to transform; with filter, only those that can be transformed themselves. The first call
    /// reads the selection, and later ones answer what it read (or the duplicates).
    virtual UIDList GetItemsToTransform(bool16 filter);
    virtual ErrorCode InitialCommandSequence();
    /// Processes the transform command, after the duplicate command if the drag duplicates, and ends the
    /// sequence; on a failure it aborts it. With the global error code set it does nothing and answers that.
    virtual ErrorCode FinalCommandSequence();
    /// Puts the outlines of the items on the boss's path geometry, for the sprite; withSelection also marks
    /// the points to show as selected.
    virtual void InitializePathSprite(bool16 withSelection);
    virtual void CreateSprite(IGraphicsContext* context, bool16 drawHandles);
    virtual void ShowSprite(IGraphicsContext* context, const LXMatrix& matrix);
    virtual void EraseSprite(IGraphicsContext* context, const LXMatrix& matrix);
    virtual void DestroySprite(const LXMatrix& matrix);
    /// Shows whether the drag moves or duplicates, and whether it has snapped.
    virtual void AdjustModalCursor_();
    /// The command that the drag ends with. May be null.
    virtual InterfacePtr<ICommand> CreateTransformCommand() = 0;
    /// Called after a transform that has succeeded.
    virtual void RecordTransformation_(ICommand* /*command*/,
                                       IReferencePointData::ReferencePointPosition /*position*/)
    {
    }

    // Each is made at its first use, and may be null.
    InterfacePtr<ICommand> QueryTransformCommand();
    InterfacePtr<ICommand> QueryDuplicateCommand();
    /// Runs the duplicate command, and has the transform command work on the duplicates.
    ErrorCode DuplicateItems_();
    void SetIsPathPointsTransformation(bool16 isPoints) { fIsPathPointsTransformation = isPoints; }
    /// Sets the tracker up like this one and begins it with the press. Answers whether there was one to take
    /// the press, which it may still have refused; one that refuses is let go.
    bool HandOff(InterfacePtr<ITracker> tracker, IEvent* event);
    /// The same with the tracker that the registry has for the layout view and the kind.
    bool HandOff(ClassID kind, IEvent* event);

    using OpenSequence = CmdUtils::OpenSequence;

    /// On the pasteboard. Read at the begin when there is a reference point.
    LXPoint fReferencePoint;
    InterfacePtr<ICommand> fTransformCommand;
    InterfacePtr<ICommand> fDuplicateCommand;
    Uncopied<OpenSequence> fCommandSequence;
    bool fItemsCollected = false;
    /// As the selection was first read.
    UIDList fSelectedItems;
    /// At first the same; the duplicates once they have been made.
    UIDList fItemsToTransform;
    bool16 fIsPathPointsTransformation = false;
    /// For each of fSelectedItems, its selected points.
    R8Vector<R8Vector<PointSelector>> fSelectedPoints;
    /// For each of fItemsToTransform, its points to transform.
    R8Vector<R8Vector<PointSelector>> fPointsToTransform;
    bool16 fHasDuplicated = false;
    // Kept from the session's transform preferences for subclasses.
    bool16 fPrefsFirstIsZero = true;
    int32 fPrefsSecondValue = 0;
    IReferencePointData::ReferencePointPosition fReferencePointPosition = IReferencePointData::kNoPosition;
    /// Whether this tracker transforms the items itself.
    bool16 fTransformable = false;
    bool16 fMustDuplicate = false;
    // As the last step saw them.
    bool16 fOptionKeyDown = false;
    bool16 fCommandKeyDown = false;

private:
    /// Selects the items to transform, and their points.
    ErrorCode SelectItemsToTransform_();
    void TakePointsOfOriginals(const UIDList& originals);
    ErrorCode DuplicateAndTransform(ICommand* command);

    bool16 HandOffOrTrackItself(ClassID kind, IEvent* event);
    void ReadTransformPreferences();
    bool16 IsTransformable(ISelectionManager* selection) const;
    bool16 IsPointMode(ISelectionManager* selection) const;
    /// Keeps the items whose points are selected. When none is left, keeps all and answers false.
    bool FilterByPointSelection(UIDList& items, ISelectionManager* selection) const;
    bool16 IsReferencePointPress(bool16 option);
    InterfacePtr<ITracker> QueryReferencePointTracker(ISelectionManager* selection, bool16 option);
    void ReadReferencePoint();
    void SetReferencePointAtPress();
    IReferencePointData::ReferencePointPosition SnapPressToTarget();
    /// The items to transform but locked ones; with byPoints, only those with selected points if there are any.
    UIDList GetMovableItems(bool16 filter, bool16 byPoints);
    /// Each item with the entry of fPointsToTransform at the same place.
    PathSelectionList PairItemsWithPoints(const UIDList& items) const;
    void AddPathOutlines(const UIDRef& item, bool16 withSelection);
    void AddBoxOutline(const UIDRef& item, bool16 withSelection);
};
