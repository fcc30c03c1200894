/*
 * Ties an OLE string's release to a scope, through a deleter that calls SysFreeString in place of
 * delete.
 */
#pragma once

#include "platform/win32/Types.h"

#include <memory>

#ifdef _WIN32

#include <oleauto.h>

#else

using BSTR = WCHAR*;

BSTR SysAllocString(const WCHAR* text);
void SysFreeString(BSTR text);

#endif

struct OleStringDeleter {
    void operator()(BSTR text) const { SysFreeString(text); }
};

/// Owns an OLE string, or none.
using ScopedOleString = std::unique_ptr<WCHAR, OleStringDeleter>;
