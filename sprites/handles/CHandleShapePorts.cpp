/*
 * Draws, hit-tests and measures the two ports of a text frame. Painting and hit testing both take
 * the port centres from GetPortPoints, and both stop early when the item has no text content UID.
 * DrawTextFrameHandles paints the squares first and then strokes the link or red marks over them;
 * the steps share the port's one current path, so the NewPath calls between them matter. The
 * bounds follow a wider rule, since QueryOwnerOfPorts also accepts an item whose ports belong to
 * the text on its path.
 */
#include "sprites/handles/CHandleShape.h"

#include "sprites/handles/HandlePainting.h"

namespace {

constexpr LXReal kPortSize = 8;
constexpr LXReal kPortHitSize = 6;
constexpr RealRVXColor kRedPortColor{1, 0, 0};

// Appends to the current path and does no more. The caller starts the path beforehand and paints
// or tests it afterwards.
void AddPortSquare(GraphicsData* graphics, const LXPoint& center, LXReal size,
                   IHandlePathUtils::Purpose purpose)
{
    UtilsBoss::QueryUtils<IHandlePathUtils>()->AddSquare(graphics->GetPortExtension(), graphics->GetPort(),
                                                         center, size, purpose);
}

bool HitsPort(GraphicsData* graphics, const LXPoint& center, const LXRect& hitRect)
{
    graphics->GetPort()->NewPath();
    AddPortSquare(graphics, center, kPortHitSize, IHandlePathUtils::kForHitTest);
    const bool isHit = graphics->GetPortExtension()->PathAreaHits(hitRect);
    // Drops the test square, so that it does not mix with whatever is added to the port's path
    // next.
    graphics->GetPort()->NewPath();
    return isHit;
}

IPortMarkValues::Direction DirectionOf(const UIDRef& textContent)
{
    // A missing frame, story or value interface yields the zero value of Direction.
    const auto text = Instantiate<ITextFrame>(textContent);
    const InterfacePtr<IPortMarkValues> values{text ? text->QueryStory() : nullptr};
    return values ? values->GetDirection() : IPortMarkValues::Direction{};
}

/// The text on the item's path, if that is a text frame through its one child; else invalid.
UIDRef TextFrameOnPathOf(const ILXUnknown* item)
{
    const InterfacePtr<ITextOnPathData> onPath{item};
    const UIDRef text{GetDataBase(item), onPath ? onPath->GetTextUID() : kInvalidUID};
    const auto hierarchy = Instantiate<IHierarchy>(text);
    const bool isTextFrame = hierarchy && hierarchy->GetChildCount() == 1 &&
                             HasInterface(hierarchy->QueryChild(0), kChildTextFrameMarkerIID);
    return isTextFrame ? text : kInvalidUIDRef;
}

} // namespace

void CHandleShape::TextFrameHandlesPath(GraphicsData* graphics, int32 portState, const LXPoint& inPort,
                                        const LXPoint& outPort)
{
    IGraphicsPort* port = graphics->GetPort();
    AddPortSquare(graphics, inPort, kPortSize, IHandlePathUtils::kForDrawing);
    FillWhiteAndStroke(port);
    {
        // Confines red to the out port's square. What is painted after this block has the colour
        // the port had before it.
        const SavedPortState saved{port};
        port->NewPath();
        if (portState & ITextFramePortUtils::kOutPortRed)
            port->SetRGBColor(kRedPortColor);
        AddPortSquare(graphics, outPort, kPortSize, IHandlePathUtils::kForDrawing);
        FillWhiteAndStroke(port);
    }
    port->NewPath();
}

void CHandleShape::DrawTextFrameHandles(GraphicsData* graphics, int32, int32 portState)
{
    const UID textContent = GetTextContentUID();
    if (!textContent.IsValid())
        return;

    IGraphicsPort* port = graphics->GetPort();
    port->SetLineWidth(IGraphicsPort::kHairline);
    port->NewPath();
    const auto [inPort, outPort] = GetPortPoints();
    TextFrameHandlesPath(graphics, portState, inPort, outPort);

    const auto marks = UtilsBoss::QueryUtils<IHandlePathUtils>();
    IPortExtension* extension = graphics->GetPortExtension();
    const auto direction = DirectionOf({GetDataBase(this), textContent});
    if (portState & ITextFramePortUtils::kInPortLinked)
        marks->AddPortMark(extension, port, inPort, direction);
    // Linked wins over red for the mark, while the square goes by the red bit alone: with both
    // bits set, the out port gets a red square and a link mark.
    if (portState & ITextFramePortUtils::kOutPortLinked) {
        marks->AddPortMark(extension, port, outPort, direction);
    } else if (portState & ITextFramePortUtils::kOutPortRed) {
        // An in-port mark may still be waiting in the path. The stroke and NewPath below would use
        // it up; restoring the saved state brings it back for the final stroke.
        const SavedPortState saved{port};
        marks->AddRedPortMark(extension, port, outPort, /*isOutPort=*/true);
        port->Stroke();
        port->NewPath();
    }
    port->Stroke();
    port->NewPath();
}

bool16 CHandleShape::HitTestTextFrameHandles(GraphicsData* graphics, const LXRect& hitRect, PointSelector* hit,
                                             int32)
{
    if (!GetTextContentUID().IsValid() || ArePortsBarred())
        return false;

    const auto [inPort, outPort] = GetPortPoints();
    // The in port goes first, so where the two squares overlap it is the one reported.
    const bool isInPort = HitsPort(graphics, inPort, hitRect);
    if (!isInPort && !HitsPort(graphics, outPort, hitRect))
        return false;

    hit->path = PointSelector::kNone;
    hit->point = isInPort ? PointSelector::kInPort : PointSelector::kOutPort;
    return true;
}

void CHandleShape::AddTextFrameHandleWidth(const LXMatrix& pasteboardToDevice, LXRect* bounds) const
{
    const auto owner = QueryOwnerOfPorts();
    if (!owner)
        return;

    *bounds = bounds->Grown(kPortSize / 2);
    // The growth by 8 / 2 covers a square centred on the edge, so bounds from 0 to 100 are now -4
    // to 104. Ports that stand farther out need the union.
    if (const auto ports =
            UtilsBoss::QueryUtils<ITextFramePortUtils>()->GetPortBounds(owner, pasteboardToDevice))
        *bounds = Union(*bounds, *ports);
}

UID CHandleShape::GetTextContentUID() const
{
    const InterfacePtr<IFrameData> frame{this};
    return frame ? frame->GetTextContentUID() : kInvalidUID;
}

bool CHandleShape::ArePortsBarred() const
{
    return UtilsBoss::QueryUtils<IPageItemUtils>()->BarsTextFramePorts(Peek<IFrameData>(this));
}

IItemModelUtils::PortPoints CHandleShape::GetPortPoints() const
{
    // The boss may carry a separate source for the port positions; without one the item itself
    // serves.
    const ILXUnknown* source = Peek<ILXUnknown>(this, kPortPositionSourceIID);
    return UtilsBoss::QueryUtils<IItemModelUtils>()->GetPortPoints(source ? source : this);
}

/// The item, or the text on its path; null when it is no kind of text frame.
InterfacePtr<ILXUnknown> CHandleShape::QueryOwnerOfPorts() const
{
    // The item's own text comes before the text on its path, so a frame that has both answers for
    // itself.
    if (GetTextContentUID().IsValid() || HasInterface(this, ITextFrame::kIID))
        return Hold(GetBoss());
    if (const UIDRef text = TextFrameOnPathOf(this); text.IsValid())
        return Instantiate<ILXUnknown>(text, kPageItemMarkerIID);
    return UtilsBoss::QueryUtils<IPageItemUtils>()->IsSpecialTextItem(GetUIDRef(this)) ? Hold(GetBoss())
                                                                                       : nullptr;
}
