#pragma once

#include "platform/host/DataHolders.h"
#include "platform/host/Resources.h"

// Inside a row that can be edited in place.
inline constexpr WidgetID kInLineStaticTextWidgetID{0x629};
inline constexpr WidgetID kInLineEditWidgetID{0x62A};

// Announced by the row, on the protocol IInLineEditController::kIID.
inline constexpr ClassID kInLineEditBeganMsg{0x790};
inline constexpr ClassID kInLineEditEndedMsg{0x791};

/// The boss of the event handler that decides when an edit ends.
inline constexpr ClassID kInLineEditEventMonitorBoss{0x622};

/// Announced by the menus. An edit does not outlast it, and is committed.
inline constexpr ClassID kPopupMenuOpensMsg{0xD267};
/// The changes of the application at which an edit is discarded.
inline constexpr ClassID kEditDiscardingMsgs[] = {ClassID{0x1647B}, ClassID{0x1647D}, ClassID{0x102},
                                                  ClassID{0x133}};

/// Marks a drop-down edit widget that is to get no typed characters.
inline constexpr LXIID kDropDownKeyCommandMarkerIID{0x68C};

struct StaticTextChild {
    ClassID boss;
    RsrcID rsrcID = 0;
};
/// The widget in which a row shows its text while it is not being edited.
using IStaticTextChildResource = IValueHolder<StaticTextChild, 0x68D>;

/// An interface of the application that is handed to each new row that has an IHandedObjectSetter.
inline constexpr LXIID kApplicationHandedObjectIID{0x692};
using IHandedObjectSetter = IValueHolder<InterfacePtr<ILXUnknown>, 0x8002>;

/// The kind of widget in which a row's text is edited.
enum InLineEditWidgetType : int32 {
    kInLineEditBox = 13,
    kInLineDropDownList = 14,
    kInLineNudgeEditBox = 15,
};

/// How a row is edited in place.
class IInLineEditEditingAttributes : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x68F};

    virtual InLineEditWidgetType GetEditWidgetType() const = 0;
    virtual void SetIsEditable(bool16 editable) = 0;
    virtual bool16 IsEditable() const = 0;
    virtual void SetTakeKeyboardFocus(bool16 take) = 0;
    virtual bool16 GetTakeKeyboardFocus() const = 0;
    virtual bool16 IsSelected() const = 0;
    virtual void SetFitEditBoxtoText(bool16 fit) = 0;
    virtual bool16 GetFitEditBoxtoText() const = 0;
};

/// Starts and stops the editing of a row's text in place.
class IInLineEditController : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x68E};

    /// False when the row is not editable, is in no window or is being edited, or key focus can't be moved.
    virtual bool16 BeginEditing() = 0;
    /// With commit the edited text becomes the row's. False when the edit widget won't give up key focus.
    virtual bool16 StopEditing(bool16 commit, bool16 giveUpKeyFocus) = 0;
    virtual bool16 IsBeingEdited() const = 0;
    /// Lets the edit see keys before any filter that was added since it began.
    virtual void SyncFilteringNode() = 0;
};

/// Begins the editing of a row after a delay.
class IScheduler : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x1F2};

    virtual void Schedule(uint32 milliseconds) = 0;
    virtual void Cancel() = 0;
};
