#pragma once

#include "platform/host/DataBase.h"
#include "platform/host/Stream.h"

/// The widget of a story view's window that shows the text, found below the panorama's parent.
inline constexpr WidgetID kStoryTextWidgetID{0x2171F};
/// The widget beside it whose panorama scrolls with the text's, such as the column of style names.
inline constexpr WidgetID kStorySiblingWidgetID{0x2176D};

/// How a galley or story view shows its text.
class IGalleyDisplayData : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("IGalleyDisplayData");

    enum Undoability : int32 { kRegularUndo = 0, kAutoUndo = 1 };

    virtual void SetFontDisplaySize(LXReal size, Undoability undoability) = 0;
    virtual LXReal GetFontDisplaySize(IDataBase* dataBase) const = 0;
    virtual LXReal GetLeading(IDataBase* dataBase) const = 0;
    virtual void SetLayoutRulersOn(bool16 on) = 0;
    virtual bool16 GetLayoutRulersOn() const = 0;
    /// -1 for none.
    virtual void SetFirstOverflowLine(int32 line) = 0;
    virtual int32 GetFirstOverflowLine() const = 0;
    virtual void SetIsPrintOrPDFExportView(bool16 isExport) = 0;
    virtual void SetOversetDisplayType(int32 type) = 0;
    virtual int32 GetViewWindowType() const = 0;
    virtual bool16 DisplaysScrivelStoryList() const = 0;
    virtual bool16 ShowsFrameDividers() const = 0;
    virtual bool16 ShowsOwnedItemIcons() const = 0;
    virtual bool16 ShowsPrimaryStoryThreadText() const = 0;
    virtual bool16 ShowsSecondaryTextThreadRuns() const = 0;
    virtual bool16 ShowsStoryDividers() const = 0;
    virtual bool16 ShowsTextStyleRuns() const = 0;
    virtual bool16 IsPrintOrPDFExportView() const = 0;
    virtual int32 GetOversetDisplayType() const = 0;
};

/// Names one story. It does not count as a boss's interface until a class completes it.
class IStoryRefData {
public:
    virtual UIDRef GetStoryRef() const = 0;
    virtual void SetStoryRef_(const UIDRef& story) = 0;

protected:
    ~IStoryRefData() = default;
};

/// The story thread that a view shows: a key in a dictionary of threads.
class IStoryThreadData : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("IStoryThreadData");

    virtual UID GetStoryThreadDictUID() const = 0;
    virtual int32 GetStoryThreadKey() const = 0;
    virtual IDataBase* GetStoryThreadDatabase() const = 0;
    virtual void Set(UID dictionary, int32 key, IDataBase* dataBase) = 0;
    /// Back to showing no thread.
    virtual void ResetView(ImplementationID id) = 0;
};

/// The base of an interface of a view that the view's snapshot keeps. Changes are announced as for a
/// persistent interface.
template <class Interface>
class CViewInterface : public CLXUnknown<Interface> {
public:
    using CLXUnknown<Interface>::CLXUnknown;
};
