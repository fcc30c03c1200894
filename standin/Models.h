#pragma once

namespace standin {

/// Defines the boss classes of every model, and puts its services on the session, application and utilities.
void InstallModels();

} // namespace standin
