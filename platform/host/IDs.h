#pragma once

#include "platform/host/Types.h"

#include <compare>
#include <functional>
#include <string_view>

/// A 32-bit identifier of one kind. The same number is often used in several kinds, so they don't mix.
template <class Kind, uint32 kInvalidValue = 0>
class IDType {
public:
    /// The kind's invalid ID.
    constexpr IDType() = default;
    constexpr explicit IDType(uint32 value) : fValue(value) {}

    /// An ID for something that the host gives no number. It lies above all of the host's own.
    static constexpr IDType Named(std::string_view name)
    {
        uint32 hash = 2166136261u;
        for (char letter : name)
            hash = (hash ^ static_cast<uint8>(letter)) * 16777619u;
        return IDType{(hash >> 2) | 0x40000000u};
    }

    constexpr uint32 Get() const { return fValue; }
    constexpr bool IsValid() const { return fValue != kInvalidValue; }
    constexpr auto operator<=>(const IDType&) const = default;

private:
    uint32 fValue = kInvalidValue;
};

template <class Kind, uint32 kInvalidValue>
struct std::hash<IDType<Kind, kInvalidValue>> {
    std::size_t operator()(IDType<Kind, kInvalidValue> id) const noexcept { return id.Get(); }
};

using UID = IDType<struct UIDKind>;         ///< A persistent object within its database.
using ClassID = IDType<struct ClassKind>;   ///< A boss class, or the change that a message reports.
using LXIID = IDType<struct InterfaceKind>; ///< An interface, or the protocol of a message.
using ImplementationID = IDType<struct ImplementationKind>;
using ServiceID = IDType<struct ServiceKind>;
using PluginID = IDType<struct PluginKind>;
/// Widgets that need no ID of their own all carry 0, so the invalid ID is another: it finds none of them.
using WidgetID = IDType<struct WidgetKind, 0xFFFFFFFF>;
/// Likewise for the menu items that have no action of their own.
using ActionID = IDType<struct ActionKind, 0xFFFFFFFF>;

inline constexpr UID kInvalidUID;
inline constexpr ClassID kInvalidClass;
inline constexpr LXIID kInvalidInterfaceID;
inline constexpr ImplementationID kInvalidImpl;
inline constexpr ActionID kInvalidActionID;
inline constexpr ServiceID kInvalidService;
inline constexpr PluginID kInvalidPlugin;
inline constexpr WidgetID kInvalidWidgetID;
inline constexpr WidgetID kUnnamedWidgetID{0};
