#pragma once

namespace standin {

/// The path object, and the session's last-used folders.
void InstallFiles();

} // namespace standin
