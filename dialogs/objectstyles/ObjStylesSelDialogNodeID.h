#pragma once

#include "core/plugin/Export.h"
#include "platform/host/IDs.h"
#include "platform/toolkit/tree/NodeID.h"

/// A row of the object styles dialog's category tree: one panel, and the categories that it edits.
class GIZMOTRAY_EXPORT ObjStylesSelDialogNodeID : public NodeIDClass {
public:
    static constexpr int32 kNodeType = 0x605;

    static NodeID_rv Create(const bool16& isHierarchy, const R8Vector<ClassID>& parentCategories,
                            const R8Vector<ClassID>& categories, const LXString& panelName);

    int32 GetNodeType() const override { return kNodeType; }
    /// By panel name, then by categories, then by parent categories. The hierarchy flag doesn't count.
    int32 Compare(const NodeIDClass* other) const override;
    NodeIDClass* Clone() const override;
    /// Appends to the lists that the node has.
    void Read(ILXStream* stream) override;
    void Write(ILXStream* stream) const override;

    R8Vector<ClassID> GetCategoryIDList() const { return fCategories; }
    R8Vector<ClassID> GetParentCategoryIDList() const { return fParentCategories; }
    /// A key of the translation tables.
    LXString GetPanelName() const { return fPanelName; }
    bool16 IsHierarchy() const { return fIsHierarchy; }

private:
    ObjStylesSelDialogNodeID(const bool16& isHierarchy, const R8Vector<ClassID>& parentCategories,
                             const R8Vector<ClassID>& categories, const LXString& panelName);

    void ReadWrite(ILXStream* stream);

    bool16 fIsHierarchy;
    R8Vector<ClassID> fParentCategories;
    R8Vector<ClassID> fCategories;
    LXString fPanelName;
};
