#include "dialogs/objectstyles/ObjStylesSelDialogNodeID.h"

#include "platform/host/Stream.h"

#include <new>

namespace {

void XferAppending(ILXStream* stream, R8Vector<ClassID>& categories)
{
    R8Vector<ClassID> moved = categories;
    stream->XferList(moved, [stream](ClassID& category) { stream->XferID(category); });
    if (stream->IsReading())
        categories.insert(categories.end(), moved.begin(), moved.end());
}

} // namespace

NodeID_rv ObjStylesSelDialogNodeID::Create(const bool16& isHierarchy, const R8Vector<ClassID>& parentCategories,
                                           const R8Vector<ClassID>& categories, const LXString& panelName)
{
    return NodeID_rv{new (std::nothrow)
                         ObjStylesSelDialogNodeID{isHierarchy, parentCategories, categories, panelName}};
}

ObjStylesSelDialogNodeID::ObjStylesSelDialogNodeID(const bool16& isHierarchy,
                                                   const R8Vector<ClassID>& parentCategories,
                                                   const R8Vector<ClassID>& categories,
                                                   const LXString& panelName)
    : fIsHierarchy(isHierarchy),
      fParentCategories(parentCategories),
      fCategories(categories),
      fPanelName(panelName)
{
}

int32 ObjStylesSelDialogNodeID::Compare(const NodeIDClass* other) const
{
    const auto& that = *static_cast<const ObjStylesSelDialogNodeID*>(other);
    if (fPanelName != that.fPanelName)
        return OrderOf(fPanelName, that.fPanelName);
    if (fCategories != that.fCategories)
        return OrderOf(fCategories, that.fCategories);
    return OrderOf(fParentCategories, that.fParentCategories);
}

NodeIDClass* ObjStylesSelDialogNodeID::Clone() const
{
    return new (std::nothrow) ObjStylesSelDialogNodeID{*this};
}

void ObjStylesSelDialogNodeID::Read(ILXStream* stream)
{
    ReadWrite(stream);
}

void ObjStylesSelDialogNodeID::Write(ILXStream* stream) const
{
    WriteThroughCopy(*this, stream);
}

void ObjStylesSelDialogNodeID::ReadWrite(ILXStream* stream)
{
    stream->XferBool(fIsHierarchy);
    XferAppending(stream, fParentCategories);
    XferAppending(stream, fCategories);
    fPanelName.ReadWrite(stream);
}
