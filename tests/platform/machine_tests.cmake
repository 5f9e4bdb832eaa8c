# Tests of the emulated machine; the host is a stub that feeds queued mouse events
# (machine_test_host.cpp).
orb_test(machine_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/machine_test_host.cpp
    ${CMAKE_CURRENT_LIST_DIR}/graphics_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/glio_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ctool_text_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/console_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mouse_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/compose_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/bios_font_test.cpp
  LIBS orb_machine)
