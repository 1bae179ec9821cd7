#pragma once
/// \file WidgetsLibrary.h
/// \brief The widget library's version, at compile time and at run time (`#include <Quorvane/Version>`).
///
/// The macros of quorvane_export.h give the version of the headers a program is built with;
/// qv::widgetsVersion() gives the version of the library it runs with. A program built against one
/// release runs with any later library of the same major version (the same SONAME).
#include <Quorvane/quorvane_export.h>

/// The widget library's namespace.
namespace qv {

/// The version of the widget library the program runs with, as "major.minor.patch"; it is
/// QUORVANE_VERSION_STR of the library's own build.
QUORVANE_EXPORT const char* widgetsVersion();

}  // namespace qv
