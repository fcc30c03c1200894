#pragma once

#include "platform/host/Strings.h"
#include "platform/win32/Com.h"
#include "standin/host/Host.h"

namespace standin {

/// The calls of COM objects, any of which can be made to fail. Each is known by its name, and a query by the
/// name of the interface that it asks for.
struct ComCalls : HostState {
    std::vector<std::string> made;
    std::string failing;
};

/// Notes the call and, unless it is to fail, does its work. Work that answers nothing succeeds.
HRESULT Attempt(std::string_view call, auto work)
{
    ComCalls& calls = The<ComCalls>();
    calls.made.emplace_back(call);
    if (call == calls.failing)
        return E_FAIL;

    if constexpr (std::is_void_v<decltype(work())>) {
        work();
        return S_OK;
    } else {
        return work();
    }
}

Census& LivingComObjects();

/// A counted object with these interfaces. It starts with one reference.
template <class... Interfaces>
class ComObject : public Interfaces... {
public:
    ComObject() { LivingComObjects().Add(); }
    virtual ~ComObject() { LivingComObjects().Remove(); }

    HRESULT QueryInterface(const IID& iid, void** object) override
    {
        *object = nullptr;
        return Attempt(iid, [&] {
            *object = FindInterface(iid);
            if (!*object)
                return E_NOINTERFACE;
            AddRef();
            return S_OK;
        });
    }

    ULONG AddRef() override { return ++fReferences; }

    ULONG Release() override
    {
        const ULONG left = --fReferences;
        if (left == 0)
            delete this;
        return left;
    }

    /// Exchanges the first reference for one to the interface.
    HRESULT HandOver(const IID& iid, void** object)
    {
        const HRESULT result = QueryInterface(iid, object);
        Release();
        return result;
    }

protected:
    virtual void* FindInterface(const IID& iid)
    {
        void* found = nullptr;
        ((found = iid == Interfaces::kIID ? static_cast<Interfaces*>(this) : found), ...);
        return found;
    }

private:
    ULONG fReferences = 1;
};

/// A copy that the receiver frees with CoTaskMemFree.
WCHAR* NewTaskString(const WideString& text);

} // namespace standin
