# What `cmake --install` puts where: the programs, and the widget library with its public headers, a
# CMake package and pkg-config files, so that another project writes
# find_package(Quorvane COMPONENTS Widgets) and links Quorvane::Widgets (or asks pkg-config for
# quorvane-widgets); programs written against forms link Quorvane::Forms (quorvane-forms).
include(CMakePackageConfigHelpers)

# The name the library had before its components, for projects that link it by that name.
add_library(Quorvane::widgets ALIAS quorvane_widgets)

install(TARGETS quorvane_widgets quorvane_forms_face EXPORT QuorvaneTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The widgets' face: forwarding headers, the widgets' headers and the export header, flat in
# include/Quorvane/.
install(FILES ${QUORVANE_FACE_INSTALL_FILES} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/Quorvane)

# The forms runtime's public headers: what a program of forms includes, and what those include.
# Everything else (the hidden work forms, glyph tables, the Windows-call stand-ins, the backend's
# views) stays in the library. They install under include/quorvane/, beside a README that says
# what they promise, and are included one way, from that folder: #include "widgets/lcd/CLCD.h",
# #include "runtime/forms/Form.h".
set(QUORVANE_PUBLIC_HEADERS
  runtime/forms/App.h runtime/forms/Clock.h runtime/pixels/Colors.h runtime/forms/Control.h
  runtime/forms/ControlArray.h runtime/forms/DeviceContext.h runtime/pixels/DirtyRect.h
  runtime/forms/DrawingSurface.h runtime/pixels/Export.h runtime/forms/Font.h
  runtime/forms/FontProperties.h runtime/forms/Form.h runtime/forms/FormView.h runtime/forms/Host.h
  runtime/forms/Desktop.h runtime/forms/DesktopNotices.h runtime/forms/Dialogs.h
  runtime/forms/NotificationArea.h runtime/forms/TextRole.h runtime/forms/Views.h
  runtime/pixels/Installed.h runtime/forms/Look.h runtime/forms/Numbers.h runtime/forms/Object.h
  runtime/pixels/PenMode.h runtime/pixels/Picture.h runtime/forms/RuntimeError.h
  runtime/pixels/Surface.h runtime/forms/Variant.h runtime/forms/WorkForm.h
  runtime/forms/CommonDialog.h runtime/forms/Frame.h runtime/forms/InputControls.h
  runtime/forms/Label.h runtime/forms/LineControl.h runtime/forms/PictureBox.h runtime/forms/Timer.h
  runtime/qt/QtClock.h runtime/qt/QtHost.h runtime/qt/QtLook.h
  widgets/lcd/CLCD.h widgets/effects3d/C3D.h widgets/electronic_display/CElectronicDisplay.h)
foreach(header ${QUORVANE_PUBLIC_HEADERS})
  get_filename_component(dir ${header} DIRECTORY)
  install(FILES ${PROJECT_SOURCE_DIR}/${header} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/quorvane/${dir})
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/cmake/forms-headers-README.md DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/quorvane
  RENAME README.md)
# The runtime's headers were included as "platform/..." before the runtime was split into its layers;
# those names stay, each a one-line header that includes the header under its new name.
set(QUORVANE_EARLIER_HEADER_NAMES
  platform/App.h=runtime/forms/App.h platform/Clock.h=runtime/forms/Clock.h
  platform/Colors.h=runtime/pixels/Colors.h platform/Control.h=runtime/forms/Control.h
  platform/ControlArray.h=runtime/forms/ControlArray.h
  platform/DeviceContext.h=runtime/forms/DeviceContext.h
  platform/DirtyRect.h=runtime/pixels/DirtyRect.h
  platform/DrawingSurface.h=runtime/forms/DrawingSurface.h platform/Export.h=runtime/pixels/Export.h
  platform/Font.h=runtime/forms/Font.h platform/FontProperties.h=runtime/forms/FontProperties.h
  platform/Form.h=runtime/forms/Form.h platform/FormView.h=runtime/forms/FormView.h
  platform/Host.h=runtime/forms/Host.h platform/Installed.h=runtime/pixels/Installed.h
  platform/Look.h=runtime/forms/Look.h platform/Numbers.h=runtime/forms/Numbers.h
  platform/Object.h=runtime/forms/Object.h platform/PenMode.h=runtime/pixels/PenMode.h
  platform/Picture.h=runtime/pixels/Picture.h platform/RuntimeError.h=runtime/forms/RuntimeError.h
  platform/Surface.h=runtime/pixels/Surface.h platform/Variant.h=runtime/forms/Variant.h
  platform/WorkForm.h=runtime/forms/WorkForm.h
  platform/controls/CommonDialog.h=runtime/forms/CommonDialog.h
  platform/controls/Frame.h=runtime/forms/Frame.h
  platform/controls/InputControls.h=runtime/forms/InputControls.h
  platform/controls/Label.h=runtime/forms/Label.h
  platform/controls/LineControl.h=runtime/forms/LineControl.h
  platform/controls/PictureBox.h=runtime/forms/PictureBox.h
  platform/controls/Timer.h=runtime/forms/Timer.h platform/qt/QtClock.h=runtime/qt/QtClock.h
  platform/qt/QtHost.h=runtime/qt/QtHost.h platform/qt/QtLook.h=runtime/qt/QtLook.h
  runtime/qt_desktop/QtHost.h=runtime/qt/QtHost.h)
foreach(pair ${QUORVANE_EARLIER_HEADER_NAMES})
  string(REPLACE "=" ";" pair ${pair})
  list(GET pair 0 earlier)
  list(GET pair 1 header)
  file(WRITE ${PROJECT_BINARY_DIR}/earlier-names/${earlier}
    "#pragma once\n// An earlier name of this header, kept for programs that include it.\n#include \"${header}\"\n")
  get_filename_component(dir ${earlier} DIRECTORY)
  install(FILES ${PROJECT_BINARY_DIR}/earlier-names/${earlier} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/quorvane/${dir})
endforeach()
# The widgets' headers were in that folder too, under the paths of their sources; those names
# include the face's headers.
foreach(header ${QUORVANE_FACE_SOURCE_HEADERS})
  get_filename_component(file ${header} NAME)
  get_filename_component(dir ${header} DIRECTORY)
  file(WRITE ${PROJECT_BINARY_DIR}/earlier-names/${header}
    "#pragma once\n// An earlier name of this header, kept for programs that include it.\n#include <Quorvane/${file}>\n")
  install(FILES ${PROJECT_BINARY_DIR}/earlier-names/${header} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/quorvane/${dir})
endforeach()

set(config_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Quorvane)
install(EXPORT QuorvaneTargets NAMESPACE Quorvane:: DESTINATION ${config_dir})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/QuorvaneConfig.cmake.in
  ${PROJECT_BINARY_DIR}/QuorvaneConfig.cmake INSTALL_DESTINATION ${config_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/QuorvaneConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/QuorvaneConfig.cmake ${PROJECT_BINARY_DIR}/QuorvaneConfigVersion.cmake
  DESTINATION ${config_dir})

# pkg-config beside it, for builds that are not CMake: `pkg-config --cflags --libs quorvane-widgets`
# (or quorvane-forms). The prefix is found from the file's own place, so the tree can be installed
# anywhere.
file(RELATIVE_PATH QUORVANE_PC_TO_PREFIX /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
string(REGEX REPLACE "/$" "" QUORVANE_PC_TO_PREFIX "${QUORVANE_PC_TO_PREFIX}")
configure_file(${PROJECT_SOURCE_DIR}/cmake/quorvane-widgets.pc.in ${PROJECT_BINARY_DIR}/quorvane-widgets.pc @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/cmake/quorvane-forms.pc.in ${PROJECT_BINARY_DIR}/quorvane-forms.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/quorvane-widgets.pc ${PROJECT_BINARY_DIR}/quorvane-forms.pc
  DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
