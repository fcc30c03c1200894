#pragma once

#include "core/plugin/Export.h"
#include "platform/host/Strings.h"
#include "platform/host/Subject.h"
#include "platform/toolkit/ButtonData.h"

/// The base of an observer that follows other widgets, which it knows by ID. A subclass supplies Update,
/// and attaches and detaches in AutoAttach and AutoDetach.
///
/// Each widget is sought under the object passed, or with null under the observer's own boss. One that
/// is not found is skipped; it reads as empty and unselected.
class GIZMOTRAY_EXPORT CWidgetObserver : public CObserver {
public:
    explicit CWidgetObserver(ILXUnknown* boss) : CObserver(boss) {}

protected:
    using TriState = ITriStateControlData::TriState;

    virtual void SetTextControlData(const WidgetID& widget, const LXString& text, ILXUnknown* under = nullptr,
                                    bool16 invalidate = true, bool16 notify = true);
    virtual LXString GetTextControlData(const WidgetID& widget, ILXUnknown* under = nullptr);
    virtual void SetTriStateControlData(const WidgetID& widget, const TriState& state,
                                        ILXUnknown* under = nullptr, bool16 invalidate = true,
                                        bool16 notify = true);
    virtual TriState GetTriStateControlData(const WidgetID& widget, ILXUnknown* under = nullptr);

    void AttachToWidget(const WidgetID& widget, const LXIID& protocol, const LXIID& attachIID = IObserver::kIID,
                        ILXUnknown* under = nullptr);
    void DetachFromWidget(const WidgetID& widget, const LXIID& protocol,
                          const LXIID& attachIID = IObserver::kIID, ILXUnknown* under = nullptr);

private:
    template <class Interface>
    InterfacePtr<Interface> QueryWidget(const WidgetID& widget, const ILXUnknown* under) const;
};
