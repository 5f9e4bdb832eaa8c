# The web build with Debian's emscripten (3.1.6): what that toolchain needs, each made here
# once and said why. Included by the top-level CMakeLists.txt when it is configured with
# emscripten's toolchain file (tools/web.sh). The rest of the program builds as it does natively.

# Debian's emscripten runs its JavaScript optimiser (acorn-optimizer.js) with node, and
# Debian installs acorn under /usr/share/nodejs, where a node that is not Debian's own (as
# from another repository) does not look. Every link is started with that folder on
# NODE_PATH, by the launcher platform/host/web/link.cmake.
set(ORB_WEB_NODE_PATH /usr/share/nodejs)
# The launcher is "${ORB_WEB_LINK} [-DOUT=FILE] ${ORB_WEB_LINK_SCRIPT} --" (-D before -P).
set(ORB_WEB_LINK "${CMAKE_COMMAND} -DNODE_PATH=${ORB_WEB_NODE_PATH}")
set(ORB_WEB_LINK_SCRIPT "-P ${CMAKE_CURRENT_LIST_DIR}/link.cmake")
set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK "${ORB_WEB_LINK} ${ORB_WEB_LINK_SCRIPT} --")

# The programs built for node (the font converter that runs during the build, the unit tests
# under CTest) are started by node. Node 18 and later have fetch(), which emscripten 3.1.6's
# loader then takes for the way to read its .wasm, and fetch() cannot read a file path:
# --no-experimental-fetch makes the loader read the file from disk.
find_program(ORB_NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${ORB_NODE} --no-experimental-fetch)

# The programs for node read and write the files of the machine they run on.
set(ORB_WEB_NODE_LINK_OPTIONS -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1)

# No link-time optimisation across files (the native Release build's CMake IPO): CMake asks
# clang for thin LTO, and emcc then links the thin-LTO build of its system libraries, which
# Debian's emscripten does not ship (its library cache is prebuilt and frozen). The
# optimiser within each file and binaryen's over the whole wasm do the work instead.
set(ORB_NO_IPO ON)

# Optimised for size (the page's download: orb.wasm within 400 KB, tests/web/CMakeLists.txt):
# -Os makes the program 13 KB smaller than -O3 and a page about a tenth slower, well within
# its 2 ms. CMake passes these flags to emcc's link too, and so to binaryen.
string(REPLACE "-O3" "-Os" CMAKE_CXX_FLAGS_RELEASE "${CMAKE_CXX_FLAGS_RELEASE}")

# GoogleTest for the tests under node, built from Debian's sources (package libgtest-dev)
# with emscripten: no prebuilt GoogleTest fits the wasm build.
macro(orb_web_gtest)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  # The tests run under node with the machine's files.
  add_link_options(${ORB_WEB_NODE_LINK_OPTIONS})
endmacro()

# The page's font carries the JIS rows of the program's texts only (platform/font_rom.h says
# which and why); every file of the web build sees the same tables.
add_compile_definitions(ORB_FONT_PAGE)

# The page is written by the project (platform/host/web/orb.html), not by emcc: emcc's own
# page would be passed through an HTML minifier that Debian's emscripten 3.1.6 cannot start
# (its command is given as a list where a path is expected). emcc writes orb.js and orb.wasm.
