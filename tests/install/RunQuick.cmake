# cmake -P script: installs the Qt Quick module alone (its install component) into a scratch prefix,
# then asks Qt's own tools for it there: qmlimportscanner must find the module and its plugin under
# the prefix's QML folder, and `qml` must run a scene that imports it. The plugin must export none
# of the runtime it holds.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
function(run out_var)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out
    WORKING_DIRECTORY ${WORK_DIR})
  message(STATUS "${out}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "failed (${rc}): ${ARGN}\n${out}")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()
foreach(tool QML_TOOL IMPORT_SCANNER)
  if(NOT EXISTS "${${tool}}")
    message(FATAL_ERROR "${tool} not found (\"${${tool}}\"): scripts/deps.sh installs it")
  endif()
endforeach()

set(prefix ${WORK_DIR}/prefix)
set(module ${prefix}/${QML_DIR}/Quorvane)
run(out ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} --component quick)
file(GLOB_RECURSE installed RELATIVE ${prefix} ${prefix}/*)
list(SORT installed)
set(expected ${QML_DIR}/Quorvane/libquorvane_quickplugin.so ${QML_DIR}/Quorvane/qmldir
  ${QML_DIR}/Quorvane/quorvane_quick.qmltypes)
if(NOT installed STREQUAL expected)
  message(FATAL_ERROR "the quick component installed:\n${installed}\nexpected:\n${expected}")
endif()

# The scanner reports each import with the folder and plugin it resolved it to.
execute_process(COMMAND ${IMPORT_SCANNER} -rootPath ${SCENE_DIR} -importPath ${prefix}/${QML_DIR}
  RESULT_VARIABLE rc OUTPUT_VARIABLE scan ERROR_VARIABLE scan_errors)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "qmlimportscanner failed (${rc}):\n${scan_errors}")
endif()
string(JSON count LENGTH "${scan}")
set(found "")
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON name ERROR_VARIABLE no_name GET "${scan}" ${i} name)
  if(name STREQUAL "Quorvane")
    string(JSON path GET "${scan}" ${i} path)
    string(JSON plugin GET "${scan}" ${i} plugin)
    set(found "${path} ${plugin}")
  endif()
endforeach()
if(NOT found STREQUAL "${module} quorvane_quickplugin")
  message(FATAL_ERROR "qmlimportscanner found Quorvane as \"${found}\", not in ${module}")
endif()

# The QML runtime loads the module from the prefix and runs the scene to its end, in a program with
# no QApplication (the items make no widget).
run(out ${CMAKE_COMMAND} -E env QML_IMPORT_PATH=${prefix}/${QML_DIR} QT_QPA_PLATFORM=offscreen
  QT_QUICK_BACKEND=software ${QML_TOOL} --apptype gui ${SCENE_DIR}/scene.qml)
if(NOT out MATCHES "installed module: the scene ran")
  message(FATAL_ERROR "the scene did not run to its end:\n${out}")
endif()

# Only the plugin's entry points are dynamic symbols: nothing of qv's.
run(symbols nm -DC --defined-only ${module}/libquorvane_quickplugin.so)
if(symbols MATCHES "qv::")
  string(REGEX MATCHALL "[^\n]*qv::[^\n]*" leaked "${symbols}")
  list(LENGTH leaked n)
  message(FATAL_ERROR "the plugin exports ${n} symbols of the runtime, as:\n${leaked}")
endif()
message(STATUS "the Qt Quick module installed alone, was found and ran")
