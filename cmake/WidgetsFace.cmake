# The face of the widget library that carries its binary promise: the three Qt widgets and the
# library's version, included Qt's way as <Quorvane/LcdReadout>, with an export and version header
# generated from the project's one version. Included from widgets/, once quorvane_widgets exists.
include(GenerateExportHeader)

# Forwarding header name = the header it stands for. The headers install flat into
# include/Quorvane/; in the build tree the forwarding headers point at the sources instead.
set(QUORVANE_FACE_HEADERS
  LcdReadout=widgets/qt/LcdReadout.h
  MessageBoard=widgets/qt/MessageBoard.h
  PercentMeter=widgets/qt/PercentMeter.h
  Version=widgets/WidgetsLibrary.h)

set(face_build ${PROJECT_BINARY_DIR}/include/Quorvane)
set(face_install ${PROJECT_BINARY_DIR}/face-install/Quorvane)
set(QUORVANE_FACE_INSTALL_FILES "")
set(QUORVANE_FACE_SOURCE_HEADERS "")
foreach(pair ${QUORVANE_FACE_HEADERS})
  string(REPLACE "=" ";" pair ${pair})
  list(GET pair 0 name)
  list(GET pair 1 header)
  get_filename_component(file ${header} NAME)
  set(note "// Forwarding header: the declarations are in ${file}.\n")
  file(CONFIGURE OUTPUT ${face_build}/${name} CONTENT "#pragma once\n${note}#include \"${header}\"\n")
  file(CONFIGURE OUTPUT ${face_install}/${name} CONTENT "#pragma once\n${note}#include \"${file}\"\n")
  list(APPEND QUORVANE_FACE_INSTALL_FILES ${face_install}/${name} ${PROJECT_SOURCE_DIR}/${header})
  list(APPEND QUORVANE_FACE_SOURCE_HEADERS ${header})
endforeach()

# QUORVANE_EXPORT marks what the library exports; the version macros let a program check at compile
# time what it builds against (qv::widgetsVersion() says what it runs with).
math(EXPR version_number
  "(${PROJECT_VERSION_MAJOR} << 16) | (${PROJECT_VERSION_MINOR} << 8) | ${PROJECT_VERSION_PATCH}"
  OUTPUT_FORMAT HEXADECIMAL)
set(version_macros "
/** \\file quorvane_export.h
 * The widget library's export macro and version, generated from the project's version. */
/** The major version of the widget library these headers belong to; it changes with the SONAME. */
#define QUORVANE_VERSION_MAJOR ${PROJECT_VERSION_MAJOR}
/** The minor version: new API that keeps the binary interface. */
#define QUORVANE_VERSION_MINOR ${PROJECT_VERSION_MINOR}
/** The patch version: fixes only. */
#define QUORVANE_VERSION_PATCH ${PROJECT_VERSION_PATCH}
/** The version as text, \"major.minor.patch\": what qv::widgetsVersion() returns from the same build. */
#define QUORVANE_VERSION_STR \"${PROJECT_VERSION}\"
/** A version as one number that compares as versions do:
 *  `#if QUORVANE_VERSION >= QUORVANE_VERSION_CHECK(0, 2, 0)`. */
#define QUORVANE_VERSION_CHECK(major, minor, patch) (((major) << 16) | ((minor) << 8) | (patch))
/** These headers' version, as QUORVANE_VERSION_CHECK makes it (${version_number}). */
#define QUORVANE_VERSION QUORVANE_VERSION_CHECK(QUORVANE_VERSION_MAJOR, QUORVANE_VERSION_MINOR, QUORVANE_VERSION_PATCH)
")
generate_export_header(quorvane_widgets
  BASE_NAME QUORVANE
  EXPORT_FILE_NAME ${face_build}/quorvane_export.h
  CUSTOM_CONTENT_FROM_VARIABLE version_macros)
list(APPEND QUORVANE_FACE_INSTALL_FILES ${face_build}/quorvane_export.h)

# The forms runtime and the display classes, for programs written against forms: the same shared
# library, their headers from include/quorvane/, and C++20, which those headers need. They carry no
# binary promise: a program that uses them is rebuilt with each release.
add_library(quorvane_forms_face INTERFACE)
target_link_libraries(quorvane_forms_face INTERFACE quorvane_widgets)
target_include_directories(quorvane_forms_face INTERFACE
  $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
  $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/quorvane>)
target_compile_features(quorvane_forms_face INTERFACE cxx_std_20)
set_target_properties(quorvane_forms_face PROPERTIES EXPORT_NAME Forms)
add_library(Quorvane::Forms ALIAS quorvane_forms_face)
set_target_properties(quorvane_widgets PROPERTIES EXPORT_NAME Widgets)
add_library(Quorvane::Widgets ALIAS quorvane_widgets)
