cmake_minimum_required(VERSION 3.25)
# cmake -P script: installs into a scratch prefix and checks that the programs, the menu entries and
# the themed icons are where the desktop looks for them.
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "install failed (${rc}):\n${out}")
endif()

set(expected bin/quorvane bin/quorvane-gallery
  share/applications/quorvane.desktop share/applications/quorvane-gallery.desktop
  share/icons/hicolor/scalable/apps/quorvane.svg
  share/man/man1/quorvane.1.gz share/man/man1/quorvane-gallery.1.gz
  share/metainfo/org.quorvane.quorvane.metainfo.xml)
foreach(size 16 22 24 32 48 64 128)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/quorvane.png)
endforeach()
foreach(file ${expected})
  if(NOT EXISTS ${WORK_DIR}/${file})
    message(FATAL_ERROR "missing from the install tree: ${file}")
  endif()
endforeach()
foreach(program quorvane quorvane-gallery)
  execute_process(COMMAND test -x ${WORK_DIR}/bin/${program} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "bin/${program} is not executable")
  endif()
endforeach()

# The entries' keys that menus and autostart read.
function(expect_line file line)
  file(READ ${WORK_DIR}/share/applications/${file} text)
  string(FIND "\n${text}" "\n${line}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${file} lacks the line '${line}'")
  endif()
endfunction()
expect_line(quorvane.desktop "Name=Quorvane 95 Pro")
expect_line(quorvane.desktop "Exec=quorvane")
expect_line(quorvane.desktop "Icon=quorvane")
expect_line(quorvane.desktop "Categories=System;Monitor;")
expect_line(quorvane-gallery.desktop "Exec=quorvane-gallery")
expect_line(quorvane-gallery.desktop "Icon=quorvane")
expect_line(quorvane-gallery.desktop "Categories=Development;")

find_program(validator desktop-file-validate)
if(validator)
  foreach(file quorvane.desktop quorvane-gallery.desktop)
    execute_process(COMMAND ${validator} ${WORK_DIR}/share/applications/${file}
      RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "${file} does not validate:\n${out}")
    endif()
  endforeach()
endif()
message(STATUS "install tree complete")
