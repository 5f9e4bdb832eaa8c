# Fails when FILE is larger than MAX bytes (tests/web/CMakeLists.txt runs it on the page's
# program).
file(SIZE "${FILE}" bytes)
if(bytes GREATER MAX)
  message(FATAL_ERROR "${FILE} is ${bytes} bytes, more than the ${MAX} allowed")
endif()
message(STATUS "${FILE}: ${bytes} bytes, at most ${MAX}")
