# The machine's fonts: tools/font_convert.cpp turns GNU Unifont's Japanese variant (Debian
# package unifont) into the tables of platform/font_rom.h when the program is built.
find_file(UNIFONT_JP_HEX unifont_jp.hex PATHS /usr/share/unifont NO_DEFAULT_PATH)
if(NOT UNIFONT_JP_HEX)
  message(FATAL_ERROR "unifont_jp.hex not found under /usr/share/unifont: "
                      "install the Debian package unifont (listed in tools/debian-packages)")
endif()

add_executable(font_convert ${CMAKE_CURRENT_LIST_DIR}/font_convert.cpp)

set(ORB_FONT_TABLES ${CMAKE_CURRENT_BINARY_DIR}/font_rom_tables.cpp)
add_custom_command(
  OUTPUT ${ORB_FONT_TABLES}
  COMMAND font_convert ${UNIFONT_JP_HEX} ${ORB_FONT_TABLES}
  DEPENDS font_convert ${UNIFONT_JP_HEX}
  COMMENT "Converting the fonts from unifont_jp.hex"
  VERBATIM)

# The converted tables; linked into the machine (orb_machine).
add_library(orb_font STATIC ${ORB_FONT_TABLES})
