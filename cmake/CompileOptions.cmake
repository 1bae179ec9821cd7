# Warnings for every target of the project, errors in CI, and the sanitizer build.
add_compile_options(-Wall -Wextra -Wpedantic)
if(QUORVANE_WERROR)
  add_compile_options(-Werror)
endif()
if(QUORVANE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# The libFuzzer targets need clang; their build instruments every target for coverage and runs it
# under AddressSanitizer and UBSan, so it lives in a build folder of its own (scripts/fuzz.sh).
option(QUORVANE_FUZZ "Build the libFuzzer targets (clang only)" OFF)
set(QUORVANE_FUZZ_ACTIVE OFF)
if(QUORVANE_FUZZ)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(QUORVANE_FUZZ_ACTIVE ON)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
  else()
    message(WARNING "QUORVANE_FUZZ needs clang (this is ${CMAKE_CXX_COMPILER_ID}); no fuzz targets are built")
  endif()
endif()

# Registers one GoogleTest executable per source folder.
function(quorvane_add_test_suite name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} quorvane_test_support GTest::gtest GTest::gmock)
  gtest_discover_tests(${name}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()

# The settings every library target of the project shares: position independent (the shared widget
# library is made of them), every symbol hidden unless its declaration carries QV_EXPORT, and C++20
# as a requirement that programs linking it inherit.
function(quorvane_library_defaults target)
  set_target_properties(${target} PROPERTIES
    POSITION_INDEPENDENT_CODE ON
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  target_compile_features(${target} PUBLIC cxx_std_20)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/LeanProgram.cmake)
