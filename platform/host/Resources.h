#pragma once

#include "platform/host/Files.h"
#include "platform/host/ObjectModel.h"

class ILXStream;

/// Which edition of the application runs, and in which language.
class LXLocaleId {
public:
    static constexpr uint16 kEnglish = 0x01;
    static constexpr uint16 kArabic = 0x1F;
    static constexpr uint16 kHebrew = 0x20;

    /// The locale of a resource that serves every locale.
    constexpr LXLocaleId() = default;
    constexpr LXLocaleId(uint16 featureSet, uint16 language) : fFeatureSet(featureSet), fLanguage(language) {}

    constexpr uint16 GetFeatureSet() const { return fFeatureSet; }
    constexpr uint16 GetUserInterfaceId() const { return fLanguage; }
    constexpr bool IsRightToLeftUI() const { return fLanguage == kArabic || fLanguage == kHebrew; }
    constexpr auto operator<=>(const LXLocaleId&) const = default;

private:
    uint16 fFeatureSet = 0;
    uint16 fLanguage = 0;
};

class WLocaleSetting {
public:
    static LXLocaleId GetLocale();
};

using RsrcID = uint32;
using RsrcType = uint32;

constexpr RsrcType MakeRsrcType(const char (&letters)[5])
{
    return letters[0] << 24 | letters[1] << 16 | letters[2] << 8 | letters[3];
}

inline constexpr RsrcType kViewRsrcType = MakeRsrcType("VIEW");

/// The host's plug-in that supplies the common pieces of its user interface: the views and pictures of its
/// alerts, and the icons of its swatch lists.
inline constexpr PluginID kHostUIPlugIn{0x16401};

/// Names a resource whose type goes without saying, such as an icon.
struct LXRsrcID {
    RsrcID id = 0;
    PluginID plugIn;

    bool operator==(const LXRsrcID&) const = default;
};

/// Names one resource of one plug-in.
struct RsrcSpec {
    LXLocaleId locale;
    PluginID plugIn;
    RsrcType type = 0;
    RsrcID id = 0;
    /// Whether the resource for every locale will do when this locale has none of its own.
    bool16 mayFallBack = true;
};

class StreamUtil {
public:
    /// Null when there is no such resource. With mayBeAbsent that is no cause for complaint.
    static InterfacePtr<ILXStream> CreateResourceStreamRead(const RsrcSpec& resource, bool16 mayBeAbsent);
};

/// The widget tree that a view resource describes, before its DoPostCreate; null when there is none.
InterfacePtr<ILXUnknown> CreateObjectNoInit(IDataBase* dataBase, const RsrcSpec& resource, LXIID iid,
                                            IObjectModel* model);

template <class Interface>
InterfacePtr<Interface> CreateObjectNoInit(IDataBase* dataBase, const RsrcSpec& resource)
{
    return Typed<Interface>(CreateObjectNoInit(dataBase, resource, Interface::kIID, GetObjectModelInstance()));
}

/// Access to the resources in a plug-in's own file.
class WBaseResourceAccess {
public:
    struct ResourceFileInfo {
        VDFile file;
        bool16 isOpen = false;
        bool16 isWritable = false;
        uint32 useCount = 0;
    };

    /// The record must outlive this object.
    explicit WBaseResourceAccess(const ResourceFileInfo& info) : fInfo(&info) {}
    virtual ~WBaseResourceAccess() = default;
    virtual const VDFile* GetResourceFile() const { return &fInfo->file; }

private:
    const ResourceFileInfo* fInfo;
};
