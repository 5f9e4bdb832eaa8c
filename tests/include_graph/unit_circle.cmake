# The include graph's check of units, shown on the circle it was made for: the end of a run
# (output.cpp) ended the GIF recording, while the recording (gif_recording.cpp) took the
# numbered names from output.cpp. No file includes itself there, so only the units show it.
#   cmake -DTOOL=orb_include_graph -DDIR=scratch directory -P unit_circle.cmake
# Writes that tree under DIR, runs the tool on it, and fails unless the tool fails naming
# the two units and the includes between them.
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
  message(FATAL_ERROR "orb_include_graph passed a circle of units (status ${status}):\n${out}${err}")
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
