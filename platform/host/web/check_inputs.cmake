# The check that no C++ beyond the toolchain's reaches the page's program: every input of
# its link (INPUTS, written by link.cmake; paths relative to LINK_DIR) is an object or
# an archive built in this build tree from the project's sources (not GoogleTest), or one of
# the system libraries of emscripten's own sysroot (SYSROOT): the C and C++ runtime, the
# compiler's helpers, malloc and the stubs. A port (SDL2, libpng, zlib) or any other library
# fails it.
file(STRINGS "${INPUTS}" inputs)
if(NOT inputs)
  message(FATAL_ERROR "${INPUTS} lists no inputs: was the program linked?")
endif()
set(toolchain_libraries "^lib(c|c\\+\\+(-[a-z]+)?|c\\+\\+abi(-[a-z]+)?|compiler_rt|dlmalloc|emmalloc|noexit|stubs)\\.a$")
set(bad)
foreach(input IN LISTS inputs)
  string(REGEX REPLACE "\\(.*\\)$" "" file "${input}")  # an archive's member: the archive
  get_filename_component(file "${file}" ABSOLUTE BASE_DIR "${LINK_DIR}")
  get_filename_component(name "${file}" NAME)
  string(FIND "${file}" "${SYSROOT}/" in_sysroot)
  string(FIND "${file}" "${BUILD_DIR}/" in_build)
  string(FIND "${file}" "${BUILD_DIR}/googletest/" in_gtest)
  if(in_sysroot EQUAL 0 AND name MATCHES "${toolchain_libraries}")
    continue()
  endif()
  if(in_build EQUAL 0 AND NOT in_gtest EQUAL 0)
    continue()
  endif()
  list(APPEND bad "${input}")
endforeach()
if(bad)
  list(JOIN bad "\n  " shown)
  message(FATAL_ERROR "the page's program links what is neither the project's nor the toolchain's:\n  ${shown}")
endif()
list(LENGTH inputs count)
message(STATUS "${count} inputs: the project's objects and the toolchain's libraries only")
