/*
 * Links boss classes to the plug-ins that define them, and implements an ordered list of class IDs
 * on a vector.
 */
#pragma once

#include "platform/host/ClassIDList.h"
#include "platform/host/ClassPlugIns.h"
#include "platform/host/R8Vector.h"

namespace standin {

void InstallClassPlugIns();

/// Says which plug-in defines the class.
void SetPlugInOf(ClassID bossClass, PluginID plugIn);

class ClassIDList : public CLXUnknown<IClassIDList> {
public:
    using CLXUnknown::CLXUnknown;

    void Add(ClassID bossClass, int32 position = kAppend) override;
    // The position must be that of an element, since it goes to erase as it is.
    void RemoveAt(int32 position) override { fClasses.erase(fClasses.begin() + position); }
    ClassID GetClassAt(int32 position) const override;
    int32 GetPosition(ClassID bossClass) const override { return IndexIn(fClasses, bossClass); }

private:
    R8Vector<ClassID> fClasses;
};

} // namespace standin
