#pragma once

/// Marks a function that the library exports.
#ifdef _WIN32
#define ARDEX_EXPORT __declspec(dllexport)
#else
#define ARDEX_EXPORT __attribute__((visibility("default")))
#endif
