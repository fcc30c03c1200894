#pragma once

#include "core/plugin/Export.h"
#include "platform/host/IDs.h"
#include "platform/host/Strings.h"

/// A style or text variable of another document that the user may bring into the current one.
class GIZMOTRAY_EXPORT LoadStyleElement {
public:
    /// The way in which a clash is resolved until the user picks another.
    static constexpr int32 kDefaultClashStrategy = 1;

    LoadStyleElement(uint32 key, UID style, const LXString& name, LXIID protocol, uint32 importStatus,
                     uint32 isClashing, int32 clashStrategy);

    /// Counts the items of one filling of the list, from 1.
    uint32 GetStyleKey() const { return fKey; }
    LXString GetStyleName() const { return fName; }
    /// The table that the item comes from.
    LXIID GetStyleProtocol() const { return fProtocol; }
    /// In the source document; kInvalidUID for a text variable.
    UID GetStyleUID() const { return fStyle; }
    /// Whether the current document has an item of that name.
    uint32 IsClashing() const { return fIsClashing; }

    int32 GetResolveClashStrategy() const { return fClashStrategy; }
    void SetResolveClashStrategy(int32 strategy) { fClashStrategy = strategy; }
    /// Whether the item is to be imported.
    uint32 GetImportStatus() const { return fImportStatus; }
    void SetImportStatus(uint32 status) { fImportStatus = status; }

private:
    uint32 fKey;
    LXString fName;
    LXIID fProtocol;
    uint32 fIsClashing;
    int32 fClashStrategy;
    uint32 fImportStatus;
    UID fStyle;
};
