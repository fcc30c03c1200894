#pragma once

namespace standin {

void InstallTextUtils();

} // namespace standin
