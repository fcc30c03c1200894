#pragma once

#include "platform/host/DataHolders.h"
#include "platform/host/objectstyles/StyleData.h"

// The host's parts of the object styles dialog. "The dialog" is the boss of its panel, which has the switcher.

class IDialogController;
class ISelectableDialogSwitcher;

inline constexpr WidgetID kStyleNameFieldID{0x1BA12};
inline constexpr WidgetID kCategoryTreeID{0x1BAD9};
/// The tree of the categories that are not in the base group.
inline constexpr WidgetID kExtraCategoryTreeID{0x1F81F};
/// In each row of those two trees.
inline constexpr WidgetID kCategoryCheckBoxID{0x1BADA};
/// In the first panel: the tree that sums up the style's settings.
inline constexpr WidgetID kSettingsSummaryTreeID{0x1BA24};
/// Enabled and disabled together with the current panel.
inline constexpr WidgetID kPanelHeadingID{0x623};
// These three show the state of the current effect.
inline constexpr WidgetID kEffectOnBoxID{0x1F801};
inline constexpr WidgetID kEffectOffBoxID{0x1F802};
inline constexpr WidgetID kEffectIgnoredBoxID{0x1F803};

inline constexpr char kGeneralPanelName[] = "ObjStylesGeneralPanelName";
inline constexpr char kFillPanelName[] = "ObjStylesFillPanelName";
inline constexpr char kDropShadowPanelName[] = "XPDropShadowPanelName";
inline constexpr char kInnerShadowPanelName[] = "XPInnerShadowPanelName";
inline constexpr char kBevelEmbossPanelName[] = "XPBevelEmbossPanelName";

/// On the dialog's subject: a panel has edited the style. Changed-by is the panel's view.
inline constexpr LXIID kPanelChangedProtocol{0x1BA02};
/// On the dialog's subject: a category's check box is on (kSelectedMsg) or off (kMixedMsg). Changed-by is the
/// IRowWidgetNode of its row.
inline constexpr LXIID kCategoryCheckBoxProtocol{0x1BA05};

/// On each panel: says which settings it edits.
class IObjStylesSelectablePanelData : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x6B7};
    enum GroupType : int32 { kDefaultGroup = 0 };

    virtual ClassID GetAssociatedParentCategory() const = 0;
    virtual void GetAssociatedCategories(R8Vector<ClassID>& categories) const = 0;
    virtual bool16 IsBaseGroup() const = 0;
    virtual GroupType GetGroupType() const = 0;
    virtual ClassID GetPanelClassID() const = 0;
    virtual WidgetID GetPanelWidgetID() const = 0;
    virtual void GetPanelName(LXString& name) const = 0;
};

// On the dialog.

using IEditedStyleHolder = IValueHolder<InterfacePtr<ILXUnknown>, 0x1018>;
using IDialogMode = IValueHolder<int32, 0x5B01>;
inline constexpr int32 kNewStyleMode = 1;
using IOriginalStyleName = IValueHolder<LXString, 0x1BA07>;
/// Whether the user has picked a panel outside the category tree.
using IEffectPickedFlag = IValueHolder<bool16, 0x1BA0D>;
using IAnyStateMode = IValueHolder<int32, 0x1BA0A>;
/// In this mode an attribute may be left without a value, and then matches any.
inline constexpr int32 kAllowsAnyState = 1;
/// The IClassIDList of the attributes that are left so.
inline constexpr LXIID kAnyStateListIID{0x1BA0B};

/// Around a swatch list.
using ISwatchListOwnerMode = IValueHolder<int32, 0x1BA09>;
inline constexpr int32 kListsUnnamedSwatches = 1;

/// On a tree of categories: while it is set, the next row that is selected is not checked with it.
using ISuppressAutoCheckFlag = IValueHolder<bool16, 0x1BA06>;

struct CategoryEntry {
    WidgetID panelID;
    int32 isEnabled = false;
    R8Vector<ClassID> categories;
};

/// On the dialog: what the summary of the style is made from.
class ICategoryData : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1BA04};

    virtual void SetBaseStyle(UID style) = 0;
    virtual void SetEntries(const R8Vector<CategoryEntry>& entries) = 0;
    virtual void SetLinkedStyle(UID style) = 0;
};

class IObjStylesUIUtils : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1BA01};

    virtual InterfacePtr<IObjectStyleSource> QueryStyleSource(const IActiveContext* context) const = 0;
    virtual R8Vector<CategoryEntry> GetCategoryEntries(ISelectableDialogSwitcher* dialog) const = 0;
    /// Of an effect's panel, those for the dialog's current target.
    virtual R8Vector<ClassID> GetPanelCategories(IDialogController* dialog,
                                                 const LXString& panelName) const = 0;
};

// On the widgets of a panel.

/// Fills a pop-up list with the host's choices.
class IPopupInitializer : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x6A4};
    enum LineEnd : int32 { kLineFinish = 0, kLineStart = 1 };

    virtual void InitializeClassPopup(const WidgetID& popup) = 0;
    virtual void InitializeLineEndPopup(const WidgetID& popup, LineEnd end) = 0;
};

inline constexpr WidgetID kLineStartPopupID{0x1BA46};
