# The widgets' binary promise, kept by libabigail: abi/ holds the dump of the last release, made from
# the RelWithDebInfo build with only the face's headers and symbols counting (abi/face.suppr).
# `cmake --build build --target abi-dump` writes this version's dump there, at a release.
set(QUORVANE_ABI_BASELINE ${PROJECT_SOURCE_DIR}/abi/quorvane_widgets-0.1.0.abi)
set(QUORVANE_ABI_ARGUMENTS --suppressions ${PROJECT_SOURCE_DIR}/abi/face.suppr
  --root ${PROJECT_BINARY_DIR} --root ${PROJECT_SOURCE_DIR} --)
foreach(header ${QUORVANE_FACE_SOURCE_HEADERS})
  list(APPEND QUORVANE_ABI_ARGUMENTS ${PROJECT_SOURCE_DIR}/${header})
endforeach()
list(APPEND QUORVANE_ABI_ARGUMENTS ${PROJECT_BINARY_DIR}/include/Quorvane/quorvane_export.h)
add_custom_target(abi-dump
  COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/abi-check.sh dump $<TARGET_FILE:quorvane_widgets>
    ${PROJECT_SOURCE_DIR}/abi/quorvane_widgets-${PROJECT_VERSION}.abi ${QUORVANE_ABI_ARGUMENTS}
  DEPENDS quorvane_widgets
  COMMENT "The binary interface of the widgets' face, as released in ${PROJECT_VERSION}")
