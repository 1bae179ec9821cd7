# What `cmake --install` puts where: the programs, and the widget library with its headers and a
# CMake package, so that another project writes find_package(Quorvane) and links Quorvane::widgets.
include(CMakePackageConfigHelpers)

set_target_properties(quorvane_widgets PROPERTIES EXPORT_NAME widgets)
set_target_properties(quorvane_platform PROPERTIES EXPORT_NAME platform)
add_library(Quorvane::widgets ALIAS quorvane_widgets)
add_library(Quorvane::platform ALIAS quorvane_platform)

install(TARGETS quorvane_widgets quorvane_platform EXPORT QuorvaneTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
foreach(dir platform widgets)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/${dir}/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/quorvane/${dir}
    FILES_MATCHING PATTERN "*.h")
endforeach()

set(config_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Quorvane)
install(EXPORT QuorvaneTargets NAMESPACE Quorvane:: DESTINATION ${config_dir})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/QuorvaneConfig.cmake.in
  ${PROJECT_BINARY_DIR}/QuorvaneConfig.cmake INSTALL_DESTINATION ${config_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/QuorvaneConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/QuorvaneConfig.cmake ${PROJECT_BINARY_DIR}/QuorvaneConfigVersion.cmake
  DESTINATION ${config_dir})
