#pragma once

#include "platform/host/layout/PageItems.h"

#include <memory>

struct GridAddress {
    int32 row = 0;
    int32 column = 0;
};

/// Names a cell, wherever it stands.
using GridID = int32;

class ITableModel : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("ITableModel");

    enum Direction : int32 { kLeftToRight = 0, kRightToLeft = 1 };

    virtual Direction GetDirection() const = 0;
    virtual GridID GetGridID(const GridAddress& address) const = 0;
};

/// The part of a table that stands in one frame. It speaks in its inner coordinates.
class ITableFrame : public ILXUnknown {
public:
    static constexpr LXIID kIID{0xB62E};

    /// The rectangles of a cell, from the inside out.
    enum CellRectKind : int32 { kContentRect = 0, kInsideStrokesRect = 1, kOuterRect = 2 };

    /// What is known of a point in a table.
    struct HitTestData {
        /// Before and after follow the table's direction.
        enum Position : int32 {
            kUnclassified = -1,
            kInside = 0,
            kAbove = 1,
            kAfter = 2,
            kBelow = 3,
            kBefore = 4,
            kAboveBefore = 5,
            kAboveAfter = 6,
            kBelowBefore = 7,
            kBelowAfter = 8,
        };

        GridAddress address{};
        Position position = kUnclassified;
        bool isInCell = false;
        bool isOnCellStroke = false;
        bool isBeforeColumns = false;
        bool isAfterColumns = false;
        bool isAboveRows = false;
        bool isBelowRows = false;
    };

    /// Says where a point lies, by setting the data's position or leaving it alone.
    class HitTestPolicyCallback {
    public:
        virtual void operator()(const LXPoint& point, const ITableFrame* frame, HitTestData* hit) const = 0;
        virtual ~HitTestPolicyCallback() = default;
    };

    virtual InterfacePtr<ITableModel> QueryModel() const = 0;
    /// The text in which the table stands, or null.
    virtual InterfacePtr<ITextFrame> QueryTextFrame() const = 0;
    virtual LXMatrix GetInnerToPasteboardMatrix() const = 0;
    virtual LXRect GetBounds() const = 0;
    /// The table of which this frame shows a part. Several frames may show one table.
    virtual UIDRef GetTableRef() const = 0;
    /// Nothing for a cell that is not in this frame.
    virtual std::optional<LXRect> GetCellRect(const GridAddress& address, CellRectKind kind) const = 0;
    /// The cell's policy has its say when the frame's has none. May be null.
    virtual std::unique_ptr<HitTestData> HitTest(const LXPoint& point, const HitTestPolicyCallback& framePolicy,
                                                 const HitTestPolicyCallback& cellPolicy) const = 0;
};

/// On a story.
class ITableBandTest : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x257};

    virtual bool16 IsVertical() const = 0;
};

/// On a table's model: the object that owns the table.
class ITableObjectLink : public ILXUnknown {
public:
    static constexpr LXIID kIID{0xB650};

    virtual UIDRef GetOwnerRef() const = 0;
};

/// On that owner.
class ITablePlaceBar : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x2C50};

    virtual bool16 IsLocked(bool16 orInLockedOwner) const = 0;
};

/// The boss class of the content of a cell that holds a graphic.
inline constexpr ClassID kGraphicCellContentBoss{0xB665};

class ICellContent : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("ICellContent");

    virtual bool16 AcceptsGraphic() const = 0;
};

/// On a table's model.
class ICellContentLookup : public ILXUnknown {
public:
    static constexpr LXIID kIID{0xB612};

    virtual ClassID GetContentClass(GridID cell) const = 0;
    /// May be null.
    virtual InterfacePtr<ICellContent> QueryContent(GridID cell) const = 0;
};
