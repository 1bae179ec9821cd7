# cmake -P script: compiles two sources with exactly the include folders and definitions the Qt-free
# core (runtime and display classes) compiles with. One using only runtime headers must compile; one
# naming a Qt header must fail to find it. So a Qt include in the core breaks the build, whatever
# the author meant.
set(flags -std=c++20 -fsyntax-only)
foreach(dir ${INCLUDES})
  list(APPEND flags -I${dir})
endforeach()
foreach(def ${DEFINES})
  list(APPEND flags -D${def})
endforeach()
execute_process(COMMAND ${CXX} ${flags} ${DIR}/runtime_only.cpp RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the runtime headers do not compile on the core's include folders:\n${err}")
endif()
execute_process(COMMAND ${CXX} ${flags} ${DIR}/names_qt.cpp RESULT_VARIABLE rc ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "QImage: No such file")
  message(FATAL_ERROR "a Qt header is found on the core's include folders (${rc}):\n${err}")
endif()
message(STATUS "the core compiles without Qt and cannot include it")
