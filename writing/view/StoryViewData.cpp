/*
 * Keeps which story or story thread a view refers to, with the database as a bare pointer.
 */
#include "writing/view/StoryViewData.h"

#include "platform/host/text/StoryView.h"

void BaseStoryRefData::SetStoryRef_(const UIDRef& story)
{
    fDataBase = story.dataBase;
    fStoryUID = story.uid;
}

void BaseStoryThreadData::Set(UID dictionary, int32 key, IDataBase* dataBase)
{
    PreDirty(kInvalidImpl, /*allowModification=*/true);

    // Compared before the fields below are overwritten. Going from key 7 to key 8 resets the
    // reference, but only when it already points into the given database.
    const bool otherThread = dictionary != fStoryThreadDictUID || key != fStoryThreadKey;
    if (InterfacePtr<IWidgetModelRef> model{this};
        model && model->GetModelRef().dataBase == dataBase && otherThread) {
        model->ClearModelRef(/*notify=*/false);
        if (dataBase)
            model->SetModelRef({dataBase, dataBase->GetAnchorUID()}, /*notify=*/false);
    }

    fStoryThreadDictUID = dictionary;
    fStoryThreadKey = key;
    fStoryThreadDataBase = dataBase;
}

void BaseStoryThreadData::ResetView(ImplementationID)
{
    fStoryThreadDictUID = kInvalidUID;
    fStoryThreadKey = kNoKey;
    fStoryThreadDataBase = nullptr;
}

void BaseStoryThreadData::SnapshotReadWrite(ILXStream* stream, ImplementationID)
{
    stream->XferID(fStoryThreadDictUID);
    stream->XferInt32(fStoryThreadKey);
    // The stream does not carry the database, so writing ends here. Reading takes it from the
    // widget model reference, which has to be in place by then; without one it becomes null.
    if (!stream->IsReading())
        return;

    const InterfacePtr<IWidgetModelRef> model{this};
    fStoryThreadDataBase = model ? model->GetModelRef().dataBase : nullptr;
}
