#pragma once

/// Marks what other plug-ins may use. Everything else stays inside the library.
#if !defined(_WIN32)
#define GIZMOTRAY_EXPORT __attribute__((visibility("default")))
#elif defined(BUILDING_GIZMOTRAY)
#define GIZMOTRAY_EXPORT __declspec(dllexport)
#else
#define GIZMOTRAY_EXPORT __declspec(dllimport)
#endif
