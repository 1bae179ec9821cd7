# The monitor's program file is resident nearly whole from its start (the kernel maps in the pages
# around each one it touches), so every byte left out of it is memory the running monitor does not
# hold. quorvane_lean_program(target LIBRARIES ...) links the program from the named static
# libraries small: each function and object in a section of its own so that the linker drops what
# nothing calls, the relative relocations packed, and (GCC, not in Debug) optimized across the
# libraries at link time. The libraries are compiled with both their code and the link-time
# optimizer's form of it, so the tests and the shared widget library link them as they always did.
include(CheckLinkerFlag)
option(QUORVANE_LTO "Optimize the monitor across its libraries at link time (GCC)" ON)
check_linker_flag(CXX "-Wl,-z,pack-relative-relocs" QUORVANE_HAVE_PACKED_RELOCS)

function(quorvane_lean_program target)
  cmake_parse_arguments(ARG "" "" "LIBRARIES" ${ARGN})
  # The sanitizer and fuzzing builds are for finding faults, not for size.
  if(QUORVANE_SANITIZE OR QUORVANE_FUZZ_ACTIVE)
    return()
  endif()
  foreach(part ${target} ${ARG_LIBRARIES})
    target_compile_options(${part} PRIVATE -ffunction-sections -fdata-sections)
  endforeach()
  target_link_options(${target} PRIVATE -Wl,--gc-sections -Wl,-O1 -Wl,--as-needed)
  if(QUORVANE_HAVE_PACKED_RELOCS)
    target_link_options(${target} PRIVATE -Wl,-z,pack-relative-relocs)
  endif()
  if(QUORVANE_LTO AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
    foreach(lib ${ARG_LIBRARIES})
      target_compile_options(${lib} PRIVATE -flto=auto -ffat-lto-objects)
    endforeach()
    target_compile_options(${target} PRIVATE -flto=auto)
    target_link_options(${target} PRIVATE -flto=auto)
  endif()
endfunction()
