#pragma once

#include "platform/host/Session.h"

namespace standin {

// A model adds its services to these classes.
inline constexpr ClassID kSessionBoss = ClassID::Named("SessionBoss");
inline constexpr ClassID kApplicationBoss = ClassID::Named("ApplicationBoss");
inline constexpr ClassID kUtilsBoss = ClassID::Named("UtilsBoss");
inline constexpr ClassID kActiveContextBoss = ClassID::Named("ActiveContextBoss");
inline constexpr ClassID kActionManagerBoss = ClassID::Named("ActionManagerBoss");
/// The session's own workspace.
inline constexpr ClassID kSessionWorkspaceBoss = ClassID::Named("SessionWorkspaceBoss");

inline constexpr int32 kHostMajorVersion = 3;
inline constexpr int32 kHostMinorVersion = 2;
inline constexpr int32 kHostDotVersion = 1;

void InstallSession();
void StartSession();
void EndSession();

// The one boss of each of these classes.
ISession* Session();
IApplication* Application();
ILXUnknown* Utilities();

} // namespace standin
