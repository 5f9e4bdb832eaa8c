# Tests of the hosts: the command line, the mouse script, and runs of the real orb executable
# (headless against golden files, and the window under Xvfb with a real X click).
orb_test(cmdline_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/cmdline_test.cpp LIBS orb_host_core)
orb_test(script_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/script_test.cpp LIBS orb_host_core)
