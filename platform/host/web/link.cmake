# Every link of the web build runs through this script (CMake's launcher for link rules, set
# in toolchain.cmake): it runs the command given after "--" with NODE_PATH (the folder of
# Debian's acorn, toolchain.cmake says why). With OUT (the page's program,
# platform/host/web/CMakeLists.txt) it writes the linker's input files, which wasm-ld --trace
# prints one a line on its standard output, to OUT for the check that nothing but the
# project's own code and the toolchain's libraries is in the program (check_inputs.cmake).
set(command)
set(after_dashes FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
  if(after_dashes)
    list(APPEND command "${CMAKE_ARGV${i}}")
  elseif(CMAKE_ARGV${i} STREQUAL "--")
    set(after_dashes TRUE)
  endif()
endforeach()
set(ENV{NODE_PATH} "${NODE_PATH}")
execute_process(COMMAND ${command} OUTPUT_VARIABLE output ERROR_VARIABLE errors
                RESULT_VARIABLE status)
if(errors)
  message(NOTICE "${errors}")
endif()
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the link failed (${status})")
endif()
if(OUT)
  file(WRITE "${OUT}" "${output}")
elseif(output)
  message(NOTICE "${output}")
endif()
