/*
 * Walks a spread in draw order and records, in two lists that grow in step, each wanted master
 * item and the matrix to where it shows.
 */
#include "sprites/feedback/FindMasterItemsIterator.h"

#include "sprites/feedback/SpriteSupport.h"

FindMasterItemsIterator::FindMasterItemsIterator(const ISpread* spread, UIDList* found, const UIDList* wanted,
                                                 R8Vector<LXMatrix>* matrices)
    : fSpread(spread), fFound(found), fWanted(wanted), fMatrices(matrices)
{
}

void FindMasterItemsIterator::ExecuteCallback(const LXMatrix* matrix, ILXUnknown* item, int32)
{
    if (!HasInterface(item, kPageItemMarkerIID) || fWanted->Location(GetUID(item)) == kNotFound)
        return;
    const auto home = QuerySpreadOf(GetUIDRef(item));
    if (!IsMaster(home))
        return;

    // A spread's parent is the pasteboard.
    const LXMatrix pasteboardToHome = InnerToPasteboardMatrix(home).Inverse().value_or(LXMatrix{});
    const LXMatrix innerToHome = InnerToPasteboardMatrix(item) * pasteboardToHome;
    fFound->push_back(GetUID(item));
    // Leads from the item to its home spread, through the walk's matrix, and from the shown spread
    // to the pasteboard. A null walk matrix counts as identity.
    fMatrices->push_back(innerToHome * OrIdentity(matrix) * InnerToPasteboardMatrix(fSpread));
}

int32 FindMasterItemsIterator::IterateChildren()
{
    fFound->clear();
    fMatrices->clear();
    if (const InterfacePtr<IShape> shape{fSpread}) {
        const auto drawMgr = CreateObject<IDrawMgr>(kDrawMgrBoss);
        // Lent out for the walk only, and set back to null before the local drawMgr ends.
        fDrawMgr = drawMgr;
        shape->IterateDrawOrder(LXMatrix{}, this, IShape::kWalkWithMasterItems);
        fDrawMgr = nullptr;
    }
    return fFound->Length();
}
