# The emulated PC-9801: graphics memory and charger, page registers, GLIO and the graphic text
# routine, the text console, the mouse driver, the BIOS font and the DOS clock, and the
# composition of what a person sees. No SDL, no libpng: the hosts (hosts.cmake) bring those.
add_library(orb_machine STATIC
  ${CMAKE_CURRENT_LIST_DIR}/machine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ports.cpp
  ${CMAKE_CURRENT_LIST_DIR}/graphics_memory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/glio.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ctool_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/console.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mouse.cpp
  ${CMAKE_CURRENT_LIST_DIR}/bios_font.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dos_clock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/font_rom.cpp
  ${CMAKE_CURRENT_LIST_DIR}/compose.cpp)
# orb_font (tools/fonts.cmake) holds the font tables converted at build time.
target_link_libraries(orb_machine PUBLIC orb_font)
