#pragma once

#include "platform/win32/Types.h"

#include <memory>

#ifdef _WIN32

#include <objbase.h>

template <class Interface>
const IID& IIDOf()
{
    return __uuidof(Interface);
}

#else

#include <string_view>

#define STDMETHODCALLTYPE

using HRESULT = LONG;
using ULONG = DWORD;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001);
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002);
inline constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003);
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005);

constexpr bool SUCCEEDED(HRESULT result)
{
    return result >= 0;
}

constexpr bool FAILED(HRESULT result)
{
    return result < 0;
}

/// Here a class or an interface is known by its name.
using IID = std::string_view;
using CLSID = std::string_view;

template <class Interface>
const IID& IIDOf()
{
    return Interface::kIID;
}

struct IUnknown {
    static constexpr IID kIID = "IUnknown";

    virtual HRESULT QueryInterface(const IID& iid, void** object) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;
};

inline constexpr DWORD CLSCTX_INPROC_SERVER = 1;

HRESULT CoCreateInstance(const CLSID& objectClass, IUnknown* outer, DWORD context, const IID& iid,
                         void** object);
void CoTaskMemFree(LPVOID memory);

#endif

struct ComReleaser {
    void operator()(IUnknown* object) const { object->Release(); }
};

/// Owns one reference to a COM object, or none.
template <class Interface>
using ComPtr = std::unique_ptr<Interface, ComReleaser>;

struct TaskMemoryDeleter {
    void operator()(WCHAR* text) const { CoTaskMemFree(text); }
};

/// Owns a text that a COM object has answered, or none.
using ScopedTaskString = std::unique_ptr<WCHAR, TaskMemoryDeleter>;

/// Stands for an owner as the out parameter of a call. The owner has the answer when the statement ends.
template <class Owner>
class Receiver {
public:
    explicit Receiver(Owner& owner) : fOwner(owner) {}
    Receiver(const Receiver&) = delete;
    Receiver& operator=(const Receiver&) = delete;
    ~Receiver() { fOwner.reset(fTyped ? fTyped : static_cast<Pointer>(fUntyped)); }

    using Pointer = typename Owner::pointer;
    operator Pointer*() { return &fTyped; }
    operator void**() { return &fUntyped; }

private:
    Owner& fOwner;
    Pointer fTyped = nullptr;
    void* fUntyped = nullptr;
};

template <class Interface>
HRESULT QueryInto(IUnknown* object, ComPtr<Interface>& result)
{
    return object->QueryInterface(IIDOf<Interface>(), Receiver{result});
}

template <class Interface>
HRESULT CreateInto(const CLSID& objectClass, ComPtr<Interface>& result)
{
    return CoCreateInstance(objectClass, nullptr, CLSCTX_INPROC_SERVER, IIDOf<Interface>(), Receiver{result});
}
