#pragma once

#include "platform/graphics/Color.h"
#include "platform/host/swatches/Colors.h"
#include "platform/host/swatches/Swatches.h"
#include "standin/host/Bosses.h"

namespace standin {

/// An unnamed swatch has an empty name. A gradient paints in its first colour.
struct Swatch : CLXUnknown<IRenderingObjectData> {
    using CLXUnknown::CLXUnknown;

    const LXString& GetName() const override { return name; }
    bool16 CanEdit() const override { return canEdit; }
    void SetPaint(IGraphicsPort* port, const LXRect& area) const override;

    LXString name;
    bool canEdit = true;
};

struct SwatchKind : CLXUnknown<ISwatchKind> {
    using CLXUnknown::CLXUnknown;

    int32 GetKind() const override { return kind; }

    int32 kind = 0;
};

/// Having no items to paint, it remembers what it was asked.
struct SwatchApplier : CLXUnknown<ISwatchAttributeApplier> {
    using CLXUnknown::CLXUnknown;

    void Apply(UID, bool16, bool16 isRepeat) override { ++(isRepeat ? repeats : applications); }

    int32 applications = 0;
    int32 repeats = 0;
};

// The names of the special swatches.
inline constexpr const char* kNoneSwatchName = "[None]";
inline constexpr const char* kPaperSwatchName = "[Paper]";
inline constexpr const char* kBlackSwatchName = "[Black]";

/// The swatches of a workspace. It starts with none, and with an empty first group. Adding can be undone.
class SwatchList : public CLXUnknown<ISwatchList> {
public:
    explicit SwatchList(ILXUnknown* boss);

    /// Without a group, the swatch joins the first.
    UIDRef Add(const LXString& name, const RealRVXColor& color = kBlackColor, const UIDRef& group = {},
               ClassID swatchClass = kColorSwatchBoss);
    UIDRef AddGroup(const LXString& name);
    /// Adds "[None]", "[Paper]" and "[Black]", which cannot be edited.
    void AddSpecialSwatches();
    /// Invalid when there is none.
    UIDRef Find(const LXString& name) const;
    const UIDList& Groups() const { return fGroups; }

    int32 Length() const override { return fSwatches.Length(); }
    UIDRef GetNthSwatch(int32 index) const override { return fSwatches.GetRef(index); }
    bool16 Contains(UID swatch) const override { return fSwatches.Location(swatch) != kNotFound; }
    UID GetNoneSwatch() const override { return Find(kNoneSwatchName).uid; }
    UID GetPaperSwatch() const override { return Find(kPaperSwatchName).uid; }
    UID GetDefaultSwatch() const override { return Find(kBlackSwatchName).uid; }

private:
    UIDList fSwatches;
    UIDList fGroups;
};

/// The list of a document's database; for any other, that of the application.
SwatchList& SwatchesOf(IDataBase* dataBase);

/// A colour that is in no swatch list, as guides have.
UIDRef NewPlainColor(IDataBase* dataBase, const RealRVXColor& color);

/// Black without three components.
RealRVXColor ShownColorOf(const IColorData* color);

void InstallSwatches();

} // namespace standin
