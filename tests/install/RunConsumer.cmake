# cmake -P script: install into a scratch prefix, configure and build the consumer project against
# it, and run its programs: the forms API, the Qt-native widgets in a layout at scale factors 1 and 2,
# and the Designer plugin loaded from where it was installed. Then a program built with only the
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
run(${WORK_DIR}/build/consumer_designer ${prefix}/${DESIGNER_PLUGIN})

# pkg-config, as a build that is not CMake uses it.
set(ENV{PKG_CONFIG_PATH} ${prefix}/${LIBDIR}/pkgconfig)
execute_process(COMMAND pkg-config --cflags --libs quorvane-widgets OUTPUT_VARIABLE flags
  RESULT_VARIABLE rc OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "pkg-config does not know quorvane-widgets")
endif()
separate_arguments(flags UNIX_COMMAND "${flags}")
separate_arguments(sanitize UNIX_COMMAND "${SANITIZE_FLAGS}")
run(${CXX} ${sanitize} ${CONSUMER_DIR}/pkgconfig.cpp -o ${WORK_DIR}/pkgconfig_consumer ${flags}
    -Wl,-rpath,${prefix}/${LIBDIR})
run(${WORK_DIR}/pkgconfig_consumer)
message(STATUS "the consumers built against the installed tree and ran")
