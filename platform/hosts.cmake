# The hosts that put the emulated machine on a modern computer: the command line, the mouse
# script and PNG files (orb_host_core, no window system), the SDL2 window and the headless
# runner (orb_hosts). main() lives in host_main.cpp, linked into the orb executable only
# (orb_host_main), so that the tests can link the hosts with their own main().
find_package(PNG REQUIRED)
find_package(SDL2 QUIET CONFIG)
if(NOT TARGET SDL2::SDL2)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
  add_library(SDL2::SDL2 ALIAS PkgConfig::SDL2)
endif()

add_library(orb_host_core STATIC
  ${CMAKE_CURRENT_LIST_DIR}/host_cmdline.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mouse_script.cpp
  ${CMAKE_CURRENT_LIST_DIR}/png_file.cpp)
target_link_libraries(orb_host_core PUBLIC PNG::PNG)

add_library(orb_hosts STATIC
  ${CMAKE_CURRENT_LIST_DIR}/host_run.cpp
  ${CMAKE_CURRENT_LIST_DIR}/host_headless.cpp
  ${CMAKE_CURRENT_LIST_DIR}/host_output.cpp
  ${CMAKE_CURRENT_LIST_DIR}/host_window.cpp)
target_link_libraries(orb_hosts PUBLIC orb_host_core orb_machine PRIVATE SDL2::SDL2)

# main() of orb: linked into the executable as an object, after the program's own files.
add_library(orb_host_main OBJECT ${CMAKE_CURRENT_LIST_DIR}/host_main.cpp)
target_compile_definitions(orb_host_main PRIVATE ORB_VERSION="${PROJECT_VERSION}")
target_link_libraries(orb_host_main PUBLIC orb_hosts)
