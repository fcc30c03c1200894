/*
 * Keeps the session's object styles and the data they consist of. A style's data is one boss with
 * two separate attribute lists and its category lists; the source hands it out by name, and edits
 * go straight into it. Attributes of effects are small bosses that hold one value, and their class
 * is computed from the attribute type, so XPUtils can convert both ways. InstallObjectStyles must
 * run before style data is created or the session is asked for its styles.
 */
#include "standin/host/objectstyles/ObjectStyles.h"

#include "platform/host/ClassPlugIns.h"
#include "standin/host/Bosses.h"
#include "standin/host/Holder.h"
#include "standin/host/Session.h"
#include "standin/host/objectstyles/DialogParts.h"

#include <ranges>

namespace standin {
namespace {

/// The class of each type of attribute lies that far above this one.
constexpr uint32 kFirstAttributeClass = 0x3000000;

ClassID AttributeClassOf(XPAttributeType type)
{
    // Type 5, for example, becomes class 0x3000005; GetAttributeType subtracts the same base to
    // get 5 back.
    return ClassID{kFirstAttributeClass + type};
}

class AttributeList : public CLXUnknown<IStyleAttributeList> {
public:
    using CLXUnknown::CLXUnknown;

    int32 GetCount() const override { return LengthOf(fAttributes); }
    // The index follows the order of the class IDs, not the order in which attributes were
    // applied, and must be below GetCount. Applying or removing an attribute can shift the others,
    // so don't change the list while walking it by index.
    ClassID GetClassAt(int32 index) const override { return std::next(fAttributes.begin(), index)->first; }
    InterfacePtr<ILXUnknown> QueryAttribute(ClassID attributeClass, LXIID iid) const override
    {
        const auto found = fAttributes.find(attributeClass);
        return found == fAttributes.end() ? nullptr : InterfacePtr<ILXUnknown>{found->second, iid};
    }
    void Apply(const ILXUnknown* attribute, ClassID asClass) override
    {
        // A valid asClass files the attribute under that class instead of its own. There is one
        // attribute for each class: a second one replaces the first.
        fAttributes[asClass.IsValid() ? asClass : GetClass(attribute)] =
            InterfacePtr<ILXUnknown>{attribute, ILXUnknown::kIID};
    }
    void Remove(ClassID attributeClass) override { fAttributes.erase(attributeClass); }

private:
    std::map<ClassID, InterfacePtr<ILXUnknown>> fAttributes;
};

template <class Interface>
struct CategoryList : CLXUnknown<Interface> {
    using CLXUnknown<Interface>::CLXUnknown;

    // Duplicates are kept, whereas Remove drops every copy, so one Remove undoes several Adds of
    // the same category.
    void Add(ClassID category) override { items.push_back(category); }
    void Remove(ClassID category) override
    {
        items.erase(std::ranges::remove(items, category).begin(), items.end());
    }
    bool16 Contains(ClassID category) const override { return IndexIn(items, category) != kNotFound; }

    R8Vector<ClassID> items;
};

struct EnabledCategories : CategoryList<IEnabledCategoryList> {
    using CategoryList::CategoryList;

    R8Vector<ClassID> GetItems() const override { return items; }
    void SetItems(const R8Vector<ClassID>& categories) override { items = categories; }
};

struct ChangedCategories : CategoryList<IChangedCategoryList> {
    using CategoryList::CategoryList;

    void Clear() override { items.clear(); }
};

/// No style refers to another.
struct StyleReferences : CLXUnknown<IStyleReferences> {
    using CLXUnknown::CLXUnknown;

    UID GetBaseStyle(const IWorkspaceObject*) const override { return kInvalidUID; }
    UID GetLinkedStyle(const IWorkspaceObject*) const override { return kInvalidUID; }
};

/// By default a style applies nothing.
struct StyleDataInitializer : CLXUnknown<IStyleDataInitializer> {
    using CLXUnknown::CLXUnknown;

    // Only the enabled categories are emptied; attributes and changed categories stay as they are.
    void Initialize(ILXUnknown* styleData) override { Peek<IEnabledCategoryList>(styleData)->SetItems({}); }
};

struct XPUtils : CLXUnknown<IXPUtils> {
    using CLXUnknown::CLXUnknown;

    int32 GetNumTargets() const override { return LengthOf(kEffectTargetNames); }
    IXPAttributeSuite::AttributeTarget GetNthTarget(int32 index) const override
    {
        return IXPAttributeSuite::AttributeTarget{IXPAttributeSuite::kTargetObject + index};
    }
    XPAttributeType GetAttributeType(ClassID attributeClass) const override
    {
        return attributeClass.Get() - kFirstAttributeClass;
    }
    XPAttributeValue GetAttributeValue(XPAttributeType, const IAttributeValueSource* attribute) const override
    {
        // A missing attribute gives a default value instead of failing, and EffectAttributeOf
        // relies on that for styles that lack one.
        return attribute ? attribute->Get() : XPAttributeValue{};
    }
    InterfacePtr<ILXUnknown> CreateAttribute(XPAttributeType type, const XPAttributeValue& value) override
    {
        const ClassID attributeClass = AttributeClassOf(type);
        // Classes of attributes aren't defined ahead of time, so this must come before NewBoss.
        // The value holder is then put on the single attribute, not on its class.
        DefineBoss(attributeClass);
        auto attribute = NewBoss(attributeClass);
        Put<Holder<IAttributeValueSource>>(attribute)->Set(value);
        return attribute;
    }
};

class CountedGuard : public StyleGuard {
public:
    // The increment yields the counter itself, so the reference binds to the caller's variable and
    // the destructor lowers that same one. The counter must therefore outlive the guard.
    explicit CountedGuard(int32& count) : fCount(++count) {}
    ~CountedGuard() override { --fCount; }

private:
    int32& fCount;
};

} // namespace

InterfacePtr<ILXUnknown> ObjectStyleSource::QueryStyleData(const LXString& name)
{
    // An unknown name gives null and adds no style.
    return styles.contains(name) ? styles.at(name) : nullptr;
}

InterfacePtr<ILXUnknown> ObjectStyleSource::CreateStyleData(const LXString&)
{
    // The new data is not entered under the name; AddStyle does that.
    return NewBoss(kStyleDataBoss);
}

std::unique_ptr<StyleGuard> ObjectStyleSource::GuardStyle(const LXString& name)
{
    // Names pile up in the order of the calls, repeats included, and stay after their guards are
    // gone. Only livingGuards goes down again.
    guarded.push_back(name);
    return std::make_unique<CountedGuard>(livingGuards);
}

ObjectStyleSource& ObjectStyles()
{
    return *As<ObjectStyleSource>(Session());
}

XPAttributeValue EffectAttributeOf(const ILXUnknown* styleData, XPAttributeType type)
{
    // The interface ID has to be given, because the boss carries the same kind of list twice. The
    // list is used unchecked, so styleData must be a boss of style data.
    const InterfacePtr<IStyleAttributeList> attributes{styleData, kTransparencyAttributesIID};
    const auto attribute = attributes->QueryAttribute(AttributeClassOf(type), IAttributeValueSource::kIID);
    return Peek<IXPUtils>(Utilities())->GetAttributeValue(type, Typed<IAttributeValueSource>(attribute));
}

void InstallObjectStyles()
{
    DefineBoss(kStyleDataBoss)
        .With<Marker>(kAnyInterfaceIID)
        .With<AttributeList>(kGraphicAttributesIID)
        .With<AttributeList>(kTransparencyAttributesIID)
        .With<EnabledCategories>()
        .With<ChangedCategories>()
        .With<StyleReferences>()
        .With<KeyedStringData>();
    DefineBoss(kSessionBoss).With<ObjectStyleSource>();
    DefineBoss(kUtilsBoss).With<StyleDataInitializer>().With<XPUtils>();
    InstallObjStylesDialogParts();
}

} // namespace standin
