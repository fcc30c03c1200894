#pragma once

#include "platform/host/DataBase.h"
#include "platform/host/Session.h"
#include "platform/host/Strings.h"

#include <memory>

// Style data is a boss that holds the settings of one object style while they are edited. The settings fall
// into categories, each named by a class ID.

inline constexpr ClassID kStyleDataBoss{0x1B916};

/// Attribute bosses, at most one of each class.
class IStyleAttributeList : public ILXUnknown {
public:
    virtual int32 GetCount() const = 0;
    virtual ClassID GetClassAt(int32 index) const = 0;
    /// Null when the list has no attribute of the class.
    virtual InterfacePtr<ILXUnknown> QueryAttribute(ClassID attributeClass, LXIID iid) const = 0;
    /// Files the attribute under that class; with kInvalidClass, under its own.
    virtual void Apply(const ILXUnknown* attribute, ClassID asClass = kInvalidClass) = 0;
    virtual void Remove(ClassID attributeClass) = 0;
};

inline constexpr LXIID kGraphicAttributesIID{0x1B90D};
inline constexpr LXIID kTransparencyAttributesIID{0x1B90E};

class ICategoryList : public ILXUnknown {
public:
    /// Appends the category, even one that the list holds.
    virtual void Add(ClassID category) = 0;
    /// Takes every occurrence.
    virtual void Remove(ClassID category) = 0;
    virtual bool16 Contains(ClassID category) const = 0;
};

/// The categories whose settings the style applies.
class IEnabledCategoryList : public ICategoryList {
public:
    static constexpr LXIID kIID{0x1B90F};

    virtual R8Vector<ClassID> GetItems() const = 0;
    virtual void SetItems(const R8Vector<ClassID>& categories) = 0;
};

/// The categories that have been edited.
class IChangedCategoryList : public ICategoryList {
public:
    static constexpr LXIID kIID{0x1B922};

    virtual void Clear() = 0;
};

/// The other styles to which a style refers, as the workspace knows them.
class IStyleReferences : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1B917};

    virtual UID GetBaseStyle(const IWorkspaceObject* workspace) const = 0;
    virtual UID GetLinkedStyle(const IWorkspaceObject* workspace) const = 0;
};

/// What a style turns into in each format of export.
class IKeyedStringData : public ILXUnknown {
public:
    static constexpr LXIID kIID{0xCA2C};

    virtual void SetEntry(const WideString& format, const R8Vector<WideString>& entry) = 0;
    virtual void SetCustomized(bool16 customized) = 0;
    virtual void SetExported(bool16 exported) = 0;
};

/// A utility that gives a new kStyleDataBoss the default settings.
class IStyleDataInitializer : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1B90A};

    virtual void Initialize(ILXUnknown* styleData) = 0;
};

/// Protects a style for as long as it lives.
class StyleGuard {
public:
    virtual ~StyleGuard() = default;
};

/// The object styles of one context.
class IObjectStyleSource : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("IObjectStyleSource");

    /// Null when there is no style of that name.
    virtual InterfacePtr<ILXUnknown> QueryStyleData(const LXString& name) = 0;
    virtual InterfacePtr<ILXUnknown> CreateStyleData(const LXString& name) = 0;
    /// May be null.
    virtual std::unique_ptr<StyleGuard> GuardStyle(const LXString& name) = 0;
};
