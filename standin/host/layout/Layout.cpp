/*
 * Builds a document's layout as a tree of nodes: a spread holds pages and layers, a layer holds
 * items, and a frame may hold an image or text content. DefineNodes gives each node class its
 * interfaces and the handler operation that a visitor is sent to. The Add functions then create
 * nodes of these classes and insert them into their parents, so InstallLayout has to run first.
 * Spreads have no parent; the document names them in a list of UIDs, which AddSpread extends and
 * SpreadsOf reads. Text is reached from the frame through its first child, whose IUIDData names
 * the story.
 */
#include "standin/host/layout/Layout.h"

#include "platform/host/ClassPlugIns.h"
#include "platform/host/layout/Placing.h"
#include "platform/host/text/TextSelectTarget.h"
#include "standin/host/Documents.h"
#include "standin/host/Holder.h"
#include "standin/host/Session.h"
#include "standin/host/Subject.h"
#include "standin/host/layout/Drawing.h"
#include "standin/host/layout/ItemCommands.h"
#include "standin/host/layout/ItemUtils.h"
#include "standin/host/layout/LayoutSelection.h"
#include "standin/host/layout/LayoutView.h"
#include "standin/host/layout/SmartGuides.h"
#include "standin/host/layout/Snapping.h"
#include "standin/host/layout/Table.h"
#include "standin/host/swatches/Swatches.h"
#include "standin/host/text/Story.h"
#include "standin/host/text/StoryView.h"

namespace standin {

namespace {

constexpr ClassID kNodeBoss = ClassID::Named("NodeBoss");
constexpr ClassID kPageItemBoss = ClassID::Named("PageItemBoss");

constexpr RealRVXColor kImageFill{0.55, 0.7, 0.55};
constexpr RealRVXColor kGuideStroke{0, 0.8, 0.8};

using ISpreadList = IValueHolder<UIDList, LXIID::Named("ISpreadList").Get()>;

class Spread : public CLXUnknown<ISpread> {
public:
    using CLXUnknown::CLXUnknown;

    // Joins the boxes of the pages alone, so the pasteboard margin in the spread's own box doesn't
    // count. Each page's matrix is applied before the caller's.
    LXRect GetPagesBounds(const MatrixRecord& coordinates) const override
    {
        LXRect bounds;
        for (const Node* page : PagesOf(As<Node>(this))) {
            const LXMatrix matrix = InnerToPasteboardMatrix(page) * coordinates.matrix;
            bounds = UnionOfAreas(bounds, Peek<IItemGeometry>(page)->GetBoundingBox(matrix));
        }
        return bounds;
    }

    // Numbers the grandchildren of the spread from 0, in one run through its children. After a
    // page without children, a layer with 3 items and one with 2, index 4 drops to 1 in the second
    // layer and finds its last item; index 5 finds none. Pages without children take up no
    // numbers.
    UID GetItemUID(int32 index) const override
    {
        for (const auto& layer : As<Node>(this)->Children()) {
            if (index < layer->GetChildCount())
                return GetUID(layer->QueryChild(index));
            index -= layer->GetChildCount();
        }
        return kInvalidUID;
    }

    // The point is in pasteboard coordinates. Where pages overlap, the first in child order wins.
    // The index may be null; on a miss it is set to kNotFound.
    InterfacePtr<ILXUnknown> QueryAtPoint(const LXPoint& point, int32* index) const override
    {
        const std::vector<Node*> pages = PagesOf(As<Node>(this));
        for (int32 pageIndex = 0; pageIndex < LengthOf(pages); ++pageIndex) {
            const Node* page = pages[pageIndex];
            if (Peek<IItemGeometry>(page)->GetBoundingBox(InnerToPasteboardMatrix(page)).PointIn(point)) {
                if (index)
                    *index = pageIndex;
                return InterfacePtr<ILXUnknown>{page};
            }
        }
        if (index)
            *index = kNotFound;
        return nullptr;
    }

    /// Its grids fill the pages, unless a test has put a source on it.
    InterfacePtr<IGridSource> QueryGridSource() const override { return InterfacePtr<IGridSource>{this}; }
};

class SplineHitTests : public CLXUnknown<IShapeHitTests> {
public:
    using CLXUnknown::CLXUnknown;

    bool16 HitTestStroke(IGraphicsPort* port, const LXRect& hitRect) const override
    {
        const InterfacePtr<IPortExtension> extension{port};
        // Instead of widening the outline, the test widens the hit rectangle by half the stroke as
        // the port draws it. A stroke of 1 at a scale of 4 adds 2 on each side.
        const LXReal halfWidth = Peek<Looks>(this)->strokeWidth * extension->GetTransform().GetScale().x / 2;
        port->NewPath();
        AddPath(port);
        return extension->PathOutlineHits(hitRect.Grown(halfWidth));
    }

    // Adds to the port's current path without starting a new one, so both hit tests call NewPath
    // first; otherwise an earlier outline would be hit as well.
    void AddPath(IGraphicsPort* port) const override { AddOutlineOf(this, port); }

    bool16 HitTestFill(IGraphicsPort* port, const LXRect& hitRect) const override
    {
        port->NewPath();
        AddPath(port);
        // An item without a fill can't be hit inside its area. AddPath removes the fill of open
        // paths, so these are hit by their stroke alone.
        return Peek<Looks>(this)->fill && Peek<IPortExtension>(port)->PathAreaHits(hitRect);
    }
};

struct BoundsTestSwitch : CLXUnknown<IBoundsTestSwitch> {
    using CLXUnknown::CLXUnknown;

    // An item that carries an adornment list switches the test off.
    bool16 IsOn() const override { return !HasInterface(this, IAdornmentList::kIID); }
};

/// An empty frame takes anything; one with an image can be made to, on its own spread.
class FramePlaceBehavior : public CLXUnknown<IPlaceBehavior> {
public:
    using CLXUnknown::CLXUnknown;

    // Any child counts as content, text as well as an image. What is being placed isn't looked at.
    bool16 Accepts(const IPlaceBehavior*, bool16 replacing) const override
    {
        return replacing || !Peek<IFrameData>(this)->HasContent();
    }

    TargetKind GetTargetKind() const override
    {
        return Peek<IFrameData>(this)->GetTextContentUID().IsValid() ? kOtherTarget : kGraphicTarget;
    }

    // A missing target counts as out of reach too.
    bool16 IsOutOfReach(const IHierarchy* target, const ISpread* spread) const override
    {
        return !target || target->GetSpreadUID() != GetUID(spread);
    }
};

/// Where a line of the text starts, with one paragraph to a line; -1 when the text has fewer lines.
int32 StartOfLine(const WideString& text, int32 line)
{
    int32 start = 0;
    for (; line > 0 && start >= 0; --line) {
        const int32 end = text.IndexOfWChar(U'\r', start);
        start = end < 0 ? -1 : end + 1;
    }
    return start;
}

/// Its story is named by the IUIDData beside it. The story's paragraphs stand one to a line, from the top left
/// of the frame's box, in characters of the story view's size.
struct TextContent : CLXUnknown<ITextFrame> {
    using CLXUnknown::CLXUnknown;

    InterfacePtr<ILXUnknown> QueryStory() const override
    {
        return Instantiate<ILXUnknown>(Peek<IUIDData>(this)->Get());
    }

    LXReal FindIndexAtPoint(const LXPoint& point, bool16 nearest, int32* endIndex, bool16) const override
    {
        const auto story = Instantiate<ITextModel>(Peek<IUIDData>(this)->Get());
        const InterfacePtr<IHierarchy> frame{Peek<IHierarchy>(this)->QueryParent()};
        const auto* geometry = Peek<IItemGeometry>(frame);
        // Set before the early returns, so the caller gets the end even when no index is found.
        // The last character of the story is left out here and in the text below.
        if (endIndex)
            *endIndex = story ? story->GetLength() - 1 : -1;
        if (!story || !geometry)
            return -1;

        // The box is untransformed, so the point has to be in the frame's inner coordinates.
        const LXRect box = geometry->GetBoundingBox();
        if (!nearest && !box.PointIn(point))
            return -1;
        const WideString text = story->GetText({0, story->GetLength() - 1});
        // With nearest set, a point above the box gives a line of zero or less, which StartOfLine
        // treats as the first.
        const int32 start =
            StartOfLine(text, static_cast<int32>((point.y - box.top) / StoryLines::kLineHeight));
        // Below the last line, the nearest place is the end of the text.
        if (start < 0)
            return nearest ? text.CharCount() : -1;
        const int32 end = text.IndexOfWChar(U'\r', start);
        const int32 length = (end < 0 ? text.CharCount() : end) - start;
        return start + std::clamp(static_cast<int32>((point.x - box.left) / StoryLines::kAdvance), 0, length);
    }

    // The same boss carries TextContentFrames, so the list is another interface of this object.
    InterfacePtr<ITextFrameList> QueryFrameList() const override { return InterfacePtr<ITextFrameList>{this}; }
};

/// A story runs through the one frame that holds its text content.
struct TextContentFrames : CLXUnknown<ITextFrameList> {
    using CLXUnknown::CLXUnknown;

    int32 GetFrameCount() const override { return 1; }

    InterfacePtr<ILXUnknown> QueryFrameAt(int32 index) const override
    {
        const auto story = Instantiate<ITextModel>(Peek<IUIDData>(this)->Get());
        // The index is a character position in the story, not a frame number. Any valid position
        // leads to the frame around this content.
        if (!story || index < 0 || index >= story->GetLength())
            return nullptr;
        return InterfacePtr<ILXUnknown>{Peek<IHierarchy>(this)->QueryParent()};
    }
};

Node* AddBox(Node* parent, ClassID bossClass, const LXRect& box)
{
    Node* node = AddNode(parent, bossClass);
    As<NodeBounds>(node)->SetBox(box);
    return node;
}

// VisitorHelper keeps the operation and calls it on the visitor's handler, which is how a visitor
// tells node classes apart. The class is returned so that further interfaces can be chained on.
BossClass& DefineNode(ClassID bossClass, ClassID base, VisitorHelper::Operation operation)
{
    return DefineBoss(bossClass).Like(base).With<VisitorHelper>(IVisitorHelper::kIID, operation);
}

void DefineNodes()
{
    DefineBoss(kNodeBoss)
        .With<Node>()
        .With<NodeTransform>()
        .With<NodeBounds>()
        .With<NodeShape>()
        .With<Subject>()
        .With<Marker>(kAnyInterfaceIID);
    // Splines, groups, images and guides build on this class and so can be locked. Text content
    // and inline nodes build on kNodeBoss directly and have no lock.
    DefineBoss(kPageItemBoss).Like(kNodeBoss).With<Marker>(kPageItemMarkerIID).With<ItemLock>();

    DefineNode(kSpreadBoss, kNodeBoss, &IBaseHandler::HandleSpread).With<Spread>().With<SmartGuideData>();
    DefineNode(kLayerBoss, kNodeBoss, &IBaseHandler::HandleSpreadLayer).With<Layer>();
    DefineNode(kPageBoss, kNodeBoss, &IBaseHandler::HandlePage)
        .With<Looks>(Looks::kIID, kWhiteColor, kBlackColor, IGraphicsPort::kHairline);
    // Text frames and image frames are both of this class; only their child tells them apart.
    DefineNode(kSplineBoss, kPageItemBoss, &IBaseHandler::HandleSplineItem)
        .With<PathGeometry>()
        .With<Looks>(Looks::kIID, kFrameFill, kBlackColor, /*strokeWidth=*/1)
        .With<Frame>()
        .With<SplineHitTests>()
        .With<BoundsTestSwitch>()
        .With<FramePlaceBehavior>();
    DefineNode(kGroupBoss, kPageItemBoss, &IBaseHandler::HandleGroupItem);
    // An image has a fill and no stroke, a guide the reverse; std::nullopt stands for the one left
    // out.
    DefineNode(kImageBoss, kPageItemBoss, &IBaseHandler::HandleImageItem)
        .With<Looks>(Looks::kIID, kImageFill, std::nullopt, IGraphicsPort::kHairline);
    DefineNode(kGuideBoss, kPageItemBoss, &IBaseHandler::HandleGuideItem)
        .With<Guide>()
        .With<Looks>(Looks::kIID, std::nullopt, kGuideStroke, IGraphicsPort::kHairline);
    DefineNode(kTextContentBoss, kNodeBoss, &IBaseHandler::HandleMultiColumnFrameItem)
        .With<TextContent>()
        .With<TextContentFrames>()
        .With<Holder<IUIDData>>();
    // This marker is what PageItemUtils::TestItem looks for on an item's parent.
    DefineNode(kInlineBoss, kNodeBoss, &IBaseHandler::HandleInlineItem)
        .With<Marker>(kSpecialMoveParentMarkerIID);
}

} // namespace

bool16 ItemLock::IsLocked(bool16 orInLockedItem) const
{
    const InterfacePtr<IItemLock> outer{As<Node>(this)->Parent()};
    // Passing the flag on carries the question up through nested groups and frames. The climb ends
    // at the first parent without an item lock, such as a layer, so a locked layer isn't noticed
    // here.
    return isLocked || (orInLockedItem && outer && outer->IsLocked(orInLockedItem));
}

UID Frame::GetTextContentUID() const
{
    // Only the first child is looked at. An image has no ITextFrame, so its frame gives an invalid
    // UID.
    return GetUID(InterfacePtr<ITextFrame>{Peek<IHierarchy>(this)->QueryChild(0)});
}

Node* AddSpread(const IDocument* document, const LXRect& page, bool isMaster)
{
    Node* spread = CreateObject<Node>(GetDataBase(document), kSpreadBoss);
    if (isMaster)
        Put<Marker>(spread, kMasterSpreadMarkerIID);
    // The spread's box takes in the pasteboard: a page from (0, 0) to (600, 800) gives one from
    // (-300, -300) to (900, 1100).
    As<NodeBounds>(spread)->SetBox(page.Grown(kPasteboardMargin));
    AddBox(spread, kPageBoss, page);
    Peek<ISpreadList>(document)->Edit().push_back(GetUID(spread));
    return spread;
}

Node* AddLayer(Node* spread, const RealRVXColor& color)
{
    Node* layer = AddNode(spread, kLayerBoss);
    // The layer refers to its colour by UID, so the colour is created in the spread's database.
    As<Layer>(layer)->color = NewPlainColor(GetDataBase(spread), color).uid;
    return layer;
}

Node* AddNode(Node* parent, ClassID bossClass)
{
    const auto node = CreateObject<Node>(GetDataBase(parent), bossClass);
    parent->Insert(node);
    return node;
}

Node* AddPath(Node* parent, const std::vector<LXPathPoint>& points, bool isOpen)
{
    Node* item = AddNode(parent, kSplineBoss);
    const InterfacePtr<IPathGeometry> geometry{item};
    const int32 path = geometry->AddPath();
    for (const LXPathPoint& point : points)
        geometry->AppendPoint(path, point);
    geometry->SetPathOpen(path, isOpen);
    if (isOpen)
        Peek<Looks>(item)->fill.reset();
    return item;
}

Node* AddFrame(Node* parent, const LXRect& box)
{
    std::vector<LXPathPoint> corners;
    for (const auto corner : {LXRect::kLeftTop, LXRect::kRightTop, LXRect::kRightBottom, LXRect::kLeftBottom})
        corners.push_back(LXPathPoint::Plain(box.GetPoint(corner)));
    return AddPath(parent, corners, /*isOpen=*/false);
}

Node* AddTextFrame(Node* parent, const LXRect& box)
{
    Node* frame = AddFrame(parent, box);
    const auto story = CreateObject<ITextModel>(GetDataBase(parent), kStoryBoss);
    // The text content must be the frame's first child, as GetTextContentUID looks nowhere else.
    // Until its IUIDData is set, it has no story to find.
    Peek<IUIDData>(AddBox(frame, kTextContentBoss, box))->Set(GetUIDRef(story));
    return frame;
}

Node* AddImage(Node* frame, const LXRect& box)
{
    return AddBox(frame, kImageBoss, box);
}

Node* AddGuide(Node* layer, const LXRect& line)
{
    return AddBox(layer, kGuideBoss, line);
}

std::vector<Node*> PagesOf(const Node* spread)
{
    std::vector<Node*> pages;
    for (const auto& child : spread->Children()) {
        if (GetClass(child) == kPageBoss)
            pages.push_back(child);
    }
    return pages;
}

std::vector<Node*> SpreadsOf(const IDocument* document)
{
    std::vector<Node*> spreads;
    if (InterfacePtr<ISpreadList> list{document}) {
        for (const UID uid : list->Get()) {
            // A UID that no longer yields a node is passed over, so positions in the result can
            // differ from those in the list.
            if (const auto spread = Instantiate<Node>({GetDataBase(document), uid}))
                spreads.push_back(spread);
        }
    }
    return spreads;
}

void InstallLayout()
{
    DefineNodes();
    // AddSpread and SpreadsOf both rely on this list being on the document's boss.
    DefineBoss(kDocumentBoss).With<Holder<ISpreadList>>();
    DefineBoss(kSessionWorkspaceBoss).With<SmartGuidePrefs>();

    InstallDrawing();
    InstallItemUtils();
    InstallItemCommands();
    InstallLayoutSelection();
    InstallLayoutView();
    InstallSnapping();
    InstallTables();
}

} // namespace standin
