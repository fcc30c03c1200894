#pragma once

/// Sounds the system's warning.
void SystemBeep();
