# Tests of the hosts: the command line, the mouse script, and runs of the real orb executable
# (headless against golden files, and the window under Xvfb with a real X click).
orb_test(cmdline_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/cmdline_test.cpp LIBS orb_host_core)
orb_test(script_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/script_test.cpp LIBS orb_host_core)

# The machine's test card: a program that uses every operation of the emulated machine, run
# by the host tests in place of ORB's own program.
add_executable(orb_test_card ${CMAKE_CURRENT_LIST_DIR}/test_card.cpp)
target_link_libraries(orb_test_card PRIVATE orb_host_main orb_hosts)

# Runs of the test card through the real hosts. The golden files live in tests/platform/golden/.
orb_test(headless_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/headless_test.cpp
         ${CMAKE_CURRENT_LIST_DIR}/host_run_util.cpp LIBS orb_host_core)
target_compile_definitions(headless_test PRIVATE ORB_EXECUTABLE="$<TARGET_FILE:orb_test_card>"
                           ORB_GOLDEN_DIR="${CMAKE_CURRENT_LIST_DIR}/golden")
add_dependencies(headless_test orb_test_card)

# The window host under Xvfb, clicked with xdotool.
orb_test(window_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/window_test.cpp
         ${CMAKE_CURRENT_LIST_DIR}/host_run_util.cpp LIBS orb_host_core)
target_compile_definitions(window_test PRIVATE ORB_EXECUTABLE="$<TARGET_FILE:orb_test_card>"
                           ORB_LSAN_SUPPRESSIONS="${CMAKE_CURRENT_LIST_DIR}/window_lsan.supp")
add_dependencies(window_test orb_test_card)

# The script player, driven directly.
orb_test(host_player_test SOURCES ${CMAKE_CURRENT_LIST_DIR}/host_player_test.cpp
         ${CMAKE_CURRENT_LIST_DIR}/host_run_util.cpp LIBS orb_hosts)
