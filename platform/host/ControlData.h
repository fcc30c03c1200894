#pragma once

#include "platform/host/Unknown.h"

// The values and settings of widgets that the host declares and the library implements.

class IControlView;

/// Announced on the protocol IIntegerControlData::kIID.
inline constexpr ClassID kIntegerChangedMsg{0x772};

/// One integer of a widget.
class IIntegerControlData : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x605};

    virtual void SetValue(int32 value, bool16 invalidate = true, bool16 notify = true) = 0;
    virtual int32 GetValue() const = 0;
};

/// The IIntegerControlData that holds the class of a widget's measurement unit; also its protocol.
inline constexpr LXIID kMeasurementClassIID{0x624};

/// Announced on the protocol ICounterControlData::kIID, with a CounterControlUpdateParams.
inline constexpr ClassID kCounterChangedMsg{0x76A};

struct CounterControlUpdateParams {
    int32 oldValue = 0;
    int32 newValue = 0;
    /// Whether the counter's widget is taller than wide.
    bool16 vertical = false;
};

/// A bounded integer that moves in steps: the model of a scroll bar. The steps answer the new value.
class ICounterControlData : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x60E};

    virtual void SetMinimum(int32 minimum) = 0;
    virtual void SetMaximum(int32 maximum) = 0;
    virtual void SetValue(int32 value, bool16 invalidate = true, bool16 notify = true) = 0;
    virtual void SetPageSize(int32 pageSize) = 0;
    virtual int32 GetMinimum() const = 0;
    virtual int32 GetMaximum() const = 0;
    virtual int32 GetValue() const = 0;
    virtual int32 GetPageSize() const = 0;
    virtual int32 Increment(bool16 invalidate = true, bool16 notify = true) = 0;
    virtual int32 Decrement(bool16 invalidate = true, bool16 notify = true) = 0;
    virtual int32 IncrementMultiple(bool16 invalidate = true, bool16 notify = true) = 0;
    virtual int32 DecrementMultiple(bool16 invalidate = true, bool16 notify = true) = 0;
    virtual int32 GetIncrement() const = 0;
    virtual int32 GetIncrementMultiple() const = 0;
    virtual void SetIncrement(int32 increment) = 0;
    virtual void SetIncrementMultiple(int32 increment) = 0;
};

/// The widget and the action that a click on a label or an icon stands for.
class IAssociatedWidgetAttributes : public ILXUnknown {
public:
    static constexpr LXIID kIID{0x675};

    virtual void SetAssociatedWidgetID(const WidgetID& widget) = 0;
    virtual WidgetID GetAssociatedWidgetID() const = 0;
    virtual void SetAssociatedActionID(const ActionID& action) = 0;
    virtual ActionID GetAssociatedActionID() = 0;
};

/// Attaches and detaches further observers of a widget's boss as its view appears and goes.
class IControlViewObservers : public ILXUnknown {
public:
    static constexpr LXIID kIID = LXIID::Named("IControlViewObservers");

    virtual void OnDoAutoAttach(IControlView* view) = 0;
    virtual void OnDoAutoDetach(IControlView* view) = 0;
};
