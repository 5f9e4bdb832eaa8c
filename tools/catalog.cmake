# orb_catalog: the star catalog and constellation line generator (tools/catalog/). It is run by
# hand to update data/star_catalog.cpp, data/star_catalog_layout.h and
# data/constellation_lines.cpp, data/star_names.cpp, data/constellation_names.cpp and
# data/modern_sky.cpp:
#   build/orb_catalog data/source data
# and by the test catalog_regenerate, which writes into the build tree and compares.
find_package(PkgConfig REQUIRED)
pkg_check_modules(ERFA REQUIRED IMPORTED_TARGET erfa)
# The Bright Star Catalogue, the space motion of its stars and the writing of output files
# (whole or not at all, through the hosts' files of platform/host/files/output_file.h),
# shared with the accuracy report (tools/accuracy.cmake).
add_library(orb_bright_stars STATIC
  ${CMAKE_CURRENT_LIST_DIR}/catalog/bright_star_source.cpp
  ${CMAKE_CURRENT_LIST_DIR}/catalog/space_motion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/catalog/write_file.cpp)
target_link_libraries(orb_bright_stars PUBLIC PkgConfig::ERFA orb_host_core)
add_executable(orb_catalog ${CMAKE_CURRENT_LIST_DIR}/catalog/generate_catalog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/catalog/star_names.cpp
  ${CMAKE_CURRENT_LIST_DIR}/catalog/constellation_names.cpp
  ${CMAKE_CURRENT_LIST_DIR}/catalog/modern_tables.cpp)
target_link_libraries(orb_catalog PRIVATE orb_bright_stars orb_sky PkgConfig::ERFA)
