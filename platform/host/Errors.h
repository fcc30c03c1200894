#pragma once

#include "platform/host/Types.h"

/// The global error code, which stays set until someone clears it.
class ErrorUtils {
public:
    static ErrorCode LXGetGlobalErrorCode();
    static void LXSetGlobalErrorCode(ErrorCode code);
};

/// Whether the global error code is set, and so some step has failed.
inline bool HasGlobalError()
{
    return ErrorUtils::LXGetGlobalErrorCode() != kSuccess;
}

/// Puts the global error code back, at its own end, to what it was at its making.
class GlobalErrorStatePreserver {
public:
    GlobalErrorStatePreserver() = default;
    GlobalErrorStatePreserver(const GlobalErrorStatePreserver&) = delete;
    GlobalErrorStatePreserver& operator=(const GlobalErrorStatePreserver&) = delete;
    ~GlobalErrorStatePreserver() { ErrorUtils::LXSetGlobalErrorCode(fCode); }

private:
    ErrorCode fCode = ErrorUtils::LXGetGlobalErrorCode();
};
