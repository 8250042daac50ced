#pragma once

/// Marks a function that its library exports under its plain C name. Its body belongs inside `guarded`.
#ifdef _WIN32
#define OVARIN_EXPORT extern "C" __declspec(dllexport)
#else
#define OVARIN_EXPORT extern "C" __attribute__((visibility("default")))
#endif
