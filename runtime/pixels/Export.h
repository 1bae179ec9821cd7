#pragma once
// What the widget library shows to programs that link it. The library is built with every symbol
// hidden; the classes and functions of its public API carry QV_EXPORT.
#if defined(__GNUC__) || defined(__clang__)
#define QV_EXPORT __attribute__((visibility("default")))
#else
#define QV_EXPORT
#endif
