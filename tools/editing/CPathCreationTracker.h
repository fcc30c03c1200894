#pragma once

#include "platform/host/Commands.h"
#include "platform/host/layout/ItemCommands.h"
#include "platform/host/layout/Placing.h"
#include "tools/tracking/CTracker.h"

class IPathGeometry;

/// The tracker of the tools that draw a page item: the user presses on a spread, drags out a rectangle, and at
/// the release a path item (or a graphic frame) of that rectangle is made, put on the parent, bounded and
/// selected, in one undo step.
///
/// While dragging, Shift makes the rectangle (or each cell of a grid) square, Alt draws it from its centre and
/// the space bar moves all of it. The arrow keys make a grid of frames of it: Up and Down add and take away a
/// row, Right and Left a column; with Command held they widen and narrow the gutters instead, by the keyboard
/// increment, and Page Up and Page Down widen and narrow both. The release then makes one item per cell. The
/// gutters start each drag at those of the document's grid, and live on from one drag to the next; rows and
/// columns start at one for a new tracker.
///
/// Every point is kept 6 inside the pressed spread. Escape aborts the drag, and nothing is made.
///
/// The boss also needs an ISprite and an IPathGeometry, which the tracker fills with the rectangle for the
/// sprite to draw. Its IDynamicTrackerData hears of the grid; without one there is none. A boss with an
/// IDragStartedFlag learns whether the pointer really dragged.
///
/// A subclass says which item to make (CreatePageItem, IsGraphicFrame), which path (MakePath), and may add
/// commands of its own after those of the item and of the selection.
///
/// A copy has no open command sequence of its own.
class GIZMOTRAY_EXPORT CPathCreationTracker : public CTracker {
public:
    /// How a tool wants the cursor to be during the drag; the cursor utilities are told of any but the first.
    enum CursorOptions : int32 {
        kNoCursorOption = 0,
        // Tools that draw boxes, whose sides are matched to those of items of the same width or height.
        kFrameCursorOption = 1,
        kRectangleCursorOption = 5,
        kEllipseCursorOption = 6,
    };

    explicit CPathCreationTracker(ILXUnknown* boss);
    CPathCreationTracker(const CPathCreationTracker&) = default;
    CPathCreationTracker& operator=(const CPathCreationTracker&) = default;

    /// Opens the drag's command sequence, deselects everything and shows the spread under the press. Refuses
    /// when the base refuses, or when the deselection has ended the drag.
    bool16 BeginTracking(IEvent* event) override;
    /// Also sees the keys that were pressed since the last step.
    void ContinueTracking(const LXPoint& point, bool16 moved) override;
    /// Makes the items, unless the drag was aborted in its last step, and closes the drag's sequence.
    bool16 EndTracking(IEvent* event) override;
    /// Undoes the drag's sequence: nothing is made.
    void AbortTracking(IEvent* event) override;
    ~CPathCreationTracker() override;

protected:
    /// Also scrolls the sprite.
    LXPoint AutoScroll(const LXPoint& delta, const LXPoint& point) override;

    /// Takes the sprite away. Called when the drag ends or is aborted.
    virtual void CleanupTracking();
    virtual CursorOptions GetCursorOption() { return kNoCursorOption; }
    /// Shows the rectangle from fAnchorPoint to the point, which is on the pasteboard.
    virtual void HandleMove(LXPoint& point);
    /// Makes the geometry, if there is one, the path of the item from a to b: here, the rectangle.
    virtual void MakePath(const LXPoint& a, const LXPoint& b, IPathGeometry* geometry);
    /// Makes the rectangle from fAnchorPoint, or each cell of the grid, square: the shorter side wins.
    virtual void ShiftConstrainPoint(LXPoint& point);
    /// Whether the point lies more than 3 pixels from the anchor on either axis. Then the drag has started.
    virtual bool16 MovedMinimumDistance(const LXPoint& point);
    /// Whether the new item is a graphic frame, and not a path.
    virtual bool16 IsGraphicFrame() { return false; }
    /// Gives the new item its path, and takes it into the parent's coordinates.
    virtual void ProcessAdditionalCreationCommands(const UIDRef& item, const UIDRef& parent,
                                                   const R8Vector<LXPoint>& points,
                                                   IPlaceBehavior::eAfterPlace afterPlace);
    /// Makes the item, and answers it; invalid when that fails.
    virtual UIDRef CreatePageItem(const UIDRef& parent, const R8Vector<LXPoint>& points, const IEvent& event,
                                  IPlaceBehavior::eAfterPlace* afterPlace);
    /// Bounds the item by the rectangle of the points, which are on the pasteboard.
    virtual void SetBoundingBox(const UIDRef& item, const UIDRef& parent, const R8Vector<LXPoint>& points);
    /// Puts the item on top of the parent's others.
    virtual void AddToHierarchy(const UIDRef& parent, const UIDRef& item);
    /// Selects the first item made, alone.
    virtual void ProcessAdditionalSelectionCommands(const UIDRef& item);
    /// Adds each further item of a grid to the view's selection.
    virtual void ProcessAddToSelectionCommand(IControlView* view, const UIDRef& item);
    /// Makes the item, or one per cell of the grid, inside one sequence. Nothing when the size is not
    /// sufficient.
    virtual void CompletelyCreateItem(IEvent* event);
    /// Whether the first two points are apart on either axis.
    virtual bool16 SufficientSize(const R8Vector<LXPoint>& points);
    /// Takes the pointer to the pasteboard, then places the anchor and the point as the keys ask.
    virtual void ConvertToPasteboardConstrained(POINT globalPoint, LXPoint& out);
    /// Places the anchor and the point as the keys ask, inside the spread.
    virtual void ConvertToPasteboardConstrained(LXPoint point, LXPoint& out);
    /// Notes the matrices of the new item's parent, and takes the anchor and the point into its coordinates.
    virtual void SetUpParentTransforms(LXPoint* point);
    /// The item context's target for the view, if there is one; else the view's current layer.
    virtual UIDRef GetParent();
    /// Makes the side of the rectangle as long as that of other items, when it is nearly so, and adds the side
    /// to the snap result. Only while smart dimensions are wanted.
    virtual void CheckSmartDimensions(LXPoint& point, LXPoint& anchor, int32& snapResult,
                                      const IControlView* view);
    /// The bounds that the session's preferences give new items; without them, the stroke's.
    virtual Geometry::BoundsKind GetPathCreationBoundsKind();

    /// Whether the preferences and the smart-dimension utilities allow matching sides.
    bool SmartDimensionsWanted() const;
    /// Tells the new item's parent that it has a new child.
    void RunParentFollowUpCommand(const UIDRef& item);

    /// Held by the copy operations only.
    int32 fReserved = 0x101;
    /// The fixed corner of the rectangle; drawing from the centre, the corner opposite the pointer.
    LXPoint fAnchorPoint;
    /// fAnchorPoint in global coordinates.
    LXPoint fAnchorGlobal;
    /// The pressed spread on the pasteboard, 6 inside its bounds.
    LXRect fSpreadRect = kEmptyRect;
    /// The same in the spread's inner coordinates; every point is kept inside it.
    LXRect fConstraintRect = kEmptyRect;
    // The keys at the last step.
    bool16 fShiftDown = false;
    bool16 fSpriteShown = false;
    bool16 fAltDown = false;
    bool16 fCommandDown = false;
    bool16 fFromCenter = false;
    // Those of the spread that the view shows.
    LXMatrix fInnerToPasteboard;
    LXMatrix fPasteboardToInner;
    // Those of the new item's parent.
    LXMatrix fParentToPasteboard;
    LXMatrix fPasteboardToParent;
    /// The drag's; open from its begin to its end or abort, and aborted if the tracker is let go first.
    Uncopied<CmdUtils::OpenSequence> fCommandSequence;
    /// Handed to the dynamic tracker data.
    LXRect fGridFrame = kZeroRect;
    /// Set when the grid has more than one row or column.
    int32 fGridMode = 0;
    int32 fGridRows = 1;
    int32 fGridColumns = 1;

public:
    /// The gutters of the grid: those of the document's grid at the last press.
    static LXReal fHSpacing;
    static LXReal fVSpacing;

private:
    struct Cells;

    struct ClickArea;

    void PrepareForDrag();
    bool TakePendingKey(bool16 command, bool16 moved);
    void SetPathOfItem(const UIDRef& item, const R8Vector<LXPoint>& points);
    bool DeselectAllAndGoOn();
    LXPoint TakeAnchorAndPointer(IEvent* event);
    void SquareAroundCenter(LXPoint& point);
    void SquareFromAnchor(LXPoint& point);
    /// Clears the view's other selections, and selects the item, or adds it.
    void SelectInView(IControlView* view, const UIDRef& item, IItemSelection::Action action);
    void SetCreationCursor();
    /// Hands the grid to the dynamic tracker data; the insets only at the begin.
    void TellGrid(bool16 withInsets);
    /// Answers whether the key was one of the grid's.
    bool ChangeGrid(VirtualKey key, bool16 command);
    bool16 IsDragStarted() const;
    void SetDragStarted(bool16 started);
    /// The point in the spread's inner coordinates, moved into fConstraintRect, and back.
    LXPoint ConstrainToSpread(const LXPoint& point) const;
    void ShowPressedSpread(const UIDRef& spread, IEvent* event);
    /// Notes the matrices and the bounds of the spread that the view shows.
    void TakeShownSpread();
    /// Binds the sprite, and shows the rectangle from the anchor to the point, in the parent's coordinates.
    void BeginFeedback(const LXPoint& current);
    void TakeGuttersFromDocument(const ISpread* spread);
    /// The item, or one per cell, in one sequence: nothing when an error is pending.
    void CreateItems(const UIDRef& parent, const R8Vector<LXPoint>& points, const LXPoint& end, bool moved,
                     IEvent* event);
    /// The first item is selected, the others are added to the selection.
    void CreateItem(const UIDRef& parent, const R8Vector<LXPoint>& points, IEvent* event, bool isFirst,
                    bool isGrid);
    /// Nothing without a grid to make.
    std::optional<Cells> GetCells(const LXPoint& end, bool moved) const;
    /// After a click, the grid fills an area of the size of the spread's grid source, or else the spread.
    std::optional<ClickArea> GetClickArea() const;
};
