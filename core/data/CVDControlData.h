#pragma once

#include "core/plugin/Export.h"
#include "platform/toolkit/EditBoxData.h"
#include "platform/toolkit/ListBoxAttributes.h"

// The toolkit's control data under the library's own names, so that a plug-in needs only the library.

class GIZMOTRAY_EXPORT CVDEditBoxAttributes : public KSEditBoxAttributes {
public:
    using KSEditBoxAttributes::KSEditBoxAttributes;
    ~CVDEditBoxAttributes() override;
};

class GIZMOTRAY_EXPORT CVDEditBoxTextControlData : public KSEditBoxTextControlData {
public:
    using KSEditBoxTextControlData::KSEditBoxTextControlData;
    ~CVDEditBoxTextControlData() override;
};

class GIZMOTRAY_EXPORT CVDListBoxAttributes : public KSListBoxAttributes {
public:
    using KSListBoxAttributes::KSListBoxAttributes;
    ~CVDListBoxAttributes() override;
};
