cmake_minimum_required(VERSION 3.25)
# cmake -P script: install into a scratch prefix, configure and build the consumer project against
# it, and run its programs: the forms API, the Qt-native widgets in a layout at scale factors 1 and 2,
# the widgets' face alone as C++17, and the Designer plugin loaded from where it was installed. Then
# the package's components, the installed library's dependencies, and programs built with only the
# flags pkg-config gives.
file(REMOVE_RECURSE ${WORK_DIR})
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out
    WORKING_DIRECTORY ${WORK_DIR})
  message(STATUS "${out}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "failed (${rc}): ${ARGN}\n${out}")
  endif()
endfunction()
file(MAKE_DIRECTORY ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
run(${CMAKE_COMMAND} -S ${CONSUMER_DIR} -B ${WORK_DIR}/build -G Ninja
    -DCMAKE_PREFIX_PATH=${prefix}
    -DCMAKE_CXX_FLAGS=${SANITIZE_FLAGS} -DCMAKE_EXE_LINKER_FLAGS=${SANITIZE_FLAGS})
run(${CMAKE_COMMAND} --build ${WORK_DIR}/build)
run(${WORK_DIR}/build/consumer)
run(${WORK_DIR}/build/consumer_qt)
run(${CMAKE_COMMAND} -E env QT_SCALE_FACTOR=2 ${WORK_DIR}/build/consumer_qt)
run(${WORK_DIR}/build/consumer_face)
run(${WORK_DIR}/build/consumer_designer ${prefix}/${DESIGNER_PLUGIN})

# Each known component, alone or together, configures; an unknown one fails and says which there are.
foreach(case "Widgets=ok" "Forms=ok" "Widgets,Forms=ok" "Widgets,Gadgets=no component \"Gadgets\"")
  string(REGEX MATCH "^([^=]*)=(.*)$" _ "${case}")
  string(REPLACE "," ";" want "${CMAKE_MATCH_1}")
  set(expected "${CMAKE_MATCH_2}")
  string(MAKE_C_IDENTIFIER "${CMAKE_MATCH_1}" tag)
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${CONSUMER_DIR}/../components -B ${WORK_DIR}/components-${tag}
      -G Ninja -DCMAKE_PREFIX_PATH=${prefix} "-DWANT=${want}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(expected STREQUAL "ok" AND NOT rc EQUAL 0)
    message(FATAL_ERROR "COMPONENTS ${want} did not configure:\n${out}")
  elseif(NOT expected STREQUAL "ok" AND (rc EQUAL 0 OR NOT out MATCHES "${expected}.*Widgets;Forms"))
    message(FATAL_ERROR "COMPONENTS ${want} should fail naming the components (${rc}):\n${out}")
  endif()
endforeach()

# The installed library needs Qt's Core, Gui and Widgets and the C and C++ runtime, nothing else (no
# D-Bus, no X): the desktop services stay in the monitor.
execute_process(COMMAND readelf -d ${prefix}/${LIBDIR}/libquorvane_widgets.so OUTPUT_VARIABLE dynamic RESULT_VARIABLE rc)
string(REGEX MATCHALL "\\(NEEDED\\)[^[]*\\[[^]]*\\]" entries "${dynamic}")
set(needed "")
foreach(entry ${entries})
  string(REGEX REPLACE ".*\\[(.*)\\]" "\\1" name "${entry}")
  list(APPEND needed ${name})
endforeach()
set(qt libQt6Widgets.so.6 libQt6Gui.so.6 libQt6Core.so.6)
foreach(name ${needed})
  if(NOT name IN_LIST qt AND NOT name MATCHES "^lib(stdc\\+\\+|m|gcc_s|c|asan|ubsan)\\.so\\.[0-9]+$")
    message(FATAL_ERROR "the widget library needs ${name} (all it needs: ${needed})")
  endif()
endforeach()
foreach(name ${qt})
  if(NOT name IN_LIST needed)
    message(FATAL_ERROR "the widget library does not need ${name}? (all it needs: ${needed})")
  endif()
endforeach()
message(STATUS "the installed library needs ${needed}")

# pkg-config, as a build that is not CMake uses it: the widgets' face with the compiler's own
# standard (g++ 12: C++17), and the forms with the C++20 their file asks for.
set(ENV{PKG_CONFIG_PATH} ${prefix}/${LIBDIR}/pkgconfig)
function(pkg_flags package out)
  execute_process(COMMAND pkg-config ${ARGN} ${package} OUTPUT_VARIABLE flags
    RESULT_VARIABLE rc OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "pkg-config does not know ${package}")
  endif()
  set(${out} "${flags}" PARENT_SCOPE)
endfunction()
pkg_flags(quorvane-widgets requires --print-requires)
pkg_flags(quorvane-widgets requires_private --print-requires-private)
string(REPLACE "\n" " " requires "${requires}")
if(NOT requires STREQUAL "Qt6Widgets Qt6Gui Qt6Core" OR NOT requires_private STREQUAL "")
  message(FATAL_ERROR "quorvane-widgets requires '${requires}' and privately '${requires_private}'")
endif()
pkg_flags(quorvane-widgets version --modversion)
separate_arguments(sanitize UNIX_COMMAND "${SANITIZE_FLAGS}")
function(build_with package source)
  pkg_flags(${package} flags --cflags --libs)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  run(${CXX} ${sanitize} ${CONSUMER_DIR}/${source} -o ${WORK_DIR}/${package}_consumer ${flags} ${ARGN}
      -Wl,-rpath,${prefix}/${LIBDIR})
  run(${WORK_DIR}/${package}_consumer)
endfunction()
# Each header of the face stands on its own, as C++17 with every warning an error.
pkg_flags(quorvane-widgets cflags --cflags)
separate_arguments(cflags UNIX_COMMAND "${cflags}")
foreach(header LcdReadout MessageBoard PercentMeter Version)
  file(WRITE ${WORK_DIR}/header_${header}.cpp "#include <Quorvane/${header}>\n")
  run(${CXX} -std=c++17 -Wall -Wextra -Wpedantic -Werror -DQT_NO_KEYWORDS -fsyntax-only ${cflags}
      ${WORK_DIR}/header_${header}.cpp)
endforeach()
build_with(quorvane-widgets Face.cpp -DQT_NO_KEYWORDS -DQUORVANE_EXPECT_CXX17 "-DQUORVANE_PACKAGE_VERSION=\"${version}\"")
build_with(quorvane-forms pkgconfig.cpp)
message(STATUS "the consumers built against the installed tree and ran")
