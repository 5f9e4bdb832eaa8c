# The link of the page's program, run by CMake as its launcher (CMakeLists.txt beside this):
# runs the command given after "--" and writes the linker's input files (wasm-ld --trace
# prints them one a line on its standard output) to OUT, for the check that nothing but the
# project's own code and the toolchain's libraries is in the program (check_inputs.cmake).
# The toolchain's NODE_PATH (toolchain.cmake) is given to the link here as well.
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
execute_process(COMMAND ${command} OUTPUT_VARIABLE inputs ERROR_VARIABLE errors
                RESULT_VARIABLE status)
if(errors)
  message(NOTICE "${errors}")
endif()
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the link failed (${status})")
endif()
file(WRITE "${OUT}" "${inputs}")
