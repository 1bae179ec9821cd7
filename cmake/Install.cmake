# What `cmake --install` puts where: the programs, and the widget library with its public headers, a
# CMake package and a pkg-config file, so that another project writes find_package(Quorvane) and
# links Quorvane::widgets (or asks pkg-config for quorvane-widgets).
include(CMakePackageConfigHelpers)

set_target_properties(quorvane_widgets PROPERTIES EXPORT_NAME widgets)
add_library(Quorvane::widgets ALIAS quorvane_widgets)

install(TARGETS quorvane_widgets EXPORT QuorvaneTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The public headers: what a program includes, and what those include. Everything else (the hidden
# work forms, glyph tables, the Windows-call stand-ins, the backend's views) stays in the library.
# They install under include/quorvane/ and are included one way, from that folder:
# #include "widgets/lcd/CLCD.h", #include "platform/Form.h".
set(QUORVANE_PUBLIC_HEADERS
  platform/App.h platform/Clock.h platform/Colors.h platform/Control.h platform/ControlArray.h
  platform/DeviceContext.h platform/DirtyRect.h platform/DrawingSurface.h platform/Export.h platform/Font.h
  platform/FontProperties.h platform/Form.h platform/FormView.h platform/Host.h platform/Installed.h
  platform/Look.h platform/Numbers.h platform/Object.h
  platform/PenMode.h platform/Picture.h platform/RuntimeError.h platform/Surface.h platform/Variant.h platform/WorkForm.h
  platform/controls/CommonDialog.h platform/controls/Frame.h platform/controls/InputControls.h
  platform/controls/Label.h platform/controls/LineControl.h platform/controls/PictureBox.h
  platform/controls/Timer.h
  platform/qt/QtClock.h platform/qt/QtHost.h platform/qt/QtLook.h
  widgets/WidgetsLibrary.h widgets/lcd/CLCD.h widgets/effects3d/C3D.h
  widgets/electronic_display/CElectronicDisplay.h
  ${QUORVANE_QT_WIDGET_HEADERS})
foreach(header ${QUORVANE_PUBLIC_HEADERS})
  get_filename_component(dir ${header} DIRECTORY)
  install(FILES ${PROJECT_SOURCE_DIR}/${header} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/quorvane/${dir})
endforeach()

set(config_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Quorvane)
install(EXPORT QuorvaneTargets NAMESPACE Quorvane:: DESTINATION ${config_dir})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/QuorvaneConfig.cmake.in
  ${PROJECT_BINARY_DIR}/QuorvaneConfig.cmake INSTALL_DESTINATION ${config_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/QuorvaneConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/QuorvaneConfig.cmake ${PROJECT_BINARY_DIR}/QuorvaneConfigVersion.cmake
  DESTINATION ${config_dir})

# pkg-config beside it, for builds that are not CMake: `pkg-config --cflags --libs quorvane-widgets`.
# The prefix is found from the file's own place, so the tree can be installed anywhere.
file(RELATIVE_PATH QUORVANE_PC_TO_PREFIX /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
string(REGEX REPLACE "/$" "" QUORVANE_PC_TO_PREFIX "${QUORVANE_PC_TO_PREFIX}")
configure_file(${PROJECT_SOURCE_DIR}/cmake/quorvane-widgets.pc.in ${PROJECT_BINARY_DIR}/quorvane-widgets.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/quorvane-widgets.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
