#include "tools/toolbox/ToolRecord.h"

#include "platform/host/DataBase.h"
#include "platform/host/Stream.h"

ToolRecord::ToolRecord(const ITool* tool, int32 groupNum, int32 toolNum, ClassID parentTool, int32 subToolNum,
                       RsrcID iconID, PluginID iconPlugIn)
    : fTool(GetUID(tool)),
      fGroupNum(groupNum),
      fToolNum(toolNum),
      fParentTool(parentTool),
      fSubToolNum(subToolNum),
      fIconID(iconID),
      fIconPlugIn(iconPlugIn)
{
}

InterfacePtr<ITool> ToolRecord::QueryTool() const
{
    return Instantiate<ITool>({GetDataBase(GetExecutionContextSession()), fTool});
}

void ToolRecord::ReadWrite(ILXStream* stream)
{
    stream->XferID(fTool);
    stream->XferInt32(fGroupNum);
    stream->XferInt32(fToolNum);
    stream->XferID(fParentTool);
    stream->XferInt32(fSubToolNum);
    stream->XferAsInt16(fIconID);
    stream->XferID(fIconPlugIn);
}

bool operator==(const ToolRecord& a, const ToolRecord& b)
{
    return a.fTool == b.fTool && a.fGroupNum == b.fGroupNum && a.fToolNum == b.fToolNum &&
           a.fSubToolNum == b.fSubToolNum;
}

bool16 ToolRecordCompare(const ToolRecord& a, const ToolRecord& b)
{
    return std::pair{a.GetGroupNum(), a.GetToolNum()} <= std::pair{b.GetGroupNum(), b.GetToolNum()};
}

bool16 SubToolRecordCompare(const ToolRecord& a, const ToolRecord& b)
{
    return std::pair{a.GetParentTool(), a.GetSubToolNum()} <= std::pair{b.GetParentTool(), b.GetSubToolNum()};
}
