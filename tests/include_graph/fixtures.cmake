# The include graph's checks on small trees written under DIR, each of which the tool must fail:
#   - the circle of units the check of units was made for: the end of a run (output.cpp)
#     ended the GIF recording, while the recording (gif_recording.cpp) took the numbered names
#     from output.cpp. No file includes itself there, so only the units show it;
#   - a room of the hosts that includes one above it: the shared core calling the window.
#   cmake -DTOOL=orb_include_graph -DDIR=scratch directory -P fixtures.cmake
set(tree ${DIR}/unit_circle)
file(REMOVE_RECURSE ${tree})
file(WRITE ${tree}/platform/host/output.h "void host_end_run();\nint host_first_free_number();\n")
file(WRITE ${tree}/platform/host/output.cpp
     "#include \"platform/host/output.h\"\n#include \"platform/host/gif_recording.h\"\n")
file(WRITE ${tree}/platform/host/gif_recording.h "void gif_recording_end();\n")
file(WRITE ${tree}/platform/host/gif_recording.cpp
     "#include \"platform/host/gif_recording.h\"\n#include \"platform/host/output.h\"\n")
execute_process(COMMAND ${TOOL} --tree ${tree} RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
if(NOT status EQUAL 1)
  message(FATAL_ERROR
          "orb_include_graph passed a circle of units (status ${status}):\n${out}${err}")
endif()
string(CONCAT want "a circle of units: platform/host/gif_recording, platform/host/output\n"
       "    platform/host/gif_recording.cpp includes platform/host/output.h\n"
       "    platform/host/output.cpp includes platform/host/gif_recording.h\n")
string(FIND "${err}" "${want}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "orb_include_graph did not name the circle:\n${err}")
endif()
if(NOT out MATCHES "0 circles of files, 1 circles of units")
  message(FATAL_ERROR "orb_include_graph counted otherwise:\n${out}")
endif()

set(tree ${DIR}/room_order)
file(REMOVE_RECURSE ${tree})
file(WRITE ${tree}/platform/host/window/window.h "void window_show_page();\n")
file(WRITE ${tree}/platform/host/pacing/script_player.cpp
     "#include \"platform/host/window/window.h\"\n")
execute_process(COMMAND ${TOOL} --tree ${tree} RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE err)
set(want "platform/host/pacing/script_player.cpp includes platform/host/window/window.h, against")
string(FIND "${err}" "${want}" at)
if(NOT status EQUAL 1 OR at EQUAL -1)
  message(FATAL_ERROR "orb_include_graph passed a room that includes one above it:\n${out}${err}")
endif()
