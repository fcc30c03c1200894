#pragma once

#include "core/plugin/Export.h"
#include "platform/host/tracking/Tools.h"

class ILXStream;

/// Where the tool box lists one tool, and with which icon. It names the tool without holding it.
class GIZMOTRAY_EXPORT ToolRecord {
public:
    ToolRecord() = default;
    /// The tool is a persistent object of the session's database.
    ToolRecord(const ITool* tool, int32 groupNum, int32 toolNum, ClassID parentTool, int32 subToolNum,
               RsrcID iconID, PluginID iconPlugIn);

    /// Null when the tool is gone.
    InterfacePtr<ITool> QueryTool() const;
    int32 GetGroupNum() const { return fGroupNum; }
    void SetGroupNum(int32 groupNum) { fGroupNum = groupNum; }
    int32 GetToolNum() const { return fToolNum; }
    /// The boss class of the tool behind which this one hides, if any.
    ClassID GetParentTool() const { return fParentTool; }
    int32 GetSubToolNum() const { return fSubToolNum; }
    RsrcID GetIconID() const { return fIconID; }
    PluginID GetIconPluginID() const { return fIconPlugIn; }

    /// The icon ID is stored in 16 bits, and so comes back only up to 32767.
    void ReadWrite(ILXStream* stream);

    /// The parent tool and the icon don't count.
    friend GIZMOTRAY_EXPORT bool operator==(const ToolRecord& a, const ToolRecord& b);

private:
    UID fTool = kInvalidUID;
    int32 fGroupNum = 0;
    int32 fToolNum = 0;
    ClassID fParentTool = kInvalidClass;
    int32 fSubToolNum = 0;
    RsrcID fIconID = 0;
    PluginID fIconPlugIn = kInvalidPlugin;
};

// Both answer "before or at the same place", and so are no order to give to a sort.

/// By group, then by tool number.
GIZMOTRAY_EXPORT bool16 ToolRecordCompare(const ToolRecord& a, const ToolRecord& b);
/// By parent tool, then by sub-tool number.
GIZMOTRAY_EXPORT bool16 SubToolRecordCompare(const ToolRecord& a, const ToolRecord& b);
