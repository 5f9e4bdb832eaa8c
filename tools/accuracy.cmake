# orb_accuracy: the accuracy report (tools/accuracy/), the program's sky against the rigorous
# one. Run by hand to update docs/accuracy.md and docs/accuracy.dat:
#   build/orb_accuracy data/source docs
# then gnuplot -e "dir='docs'" tools/accuracy/accuracy.gp for docs/accuracy.png; and by the
# test accuracy_report, which writes into the build tree, checks the goal and compares.
add_executable(orb_accuracy ${CMAKE_CURRENT_LIST_DIR}/accuracy/accuracy_report.cpp
                            ${CMAKE_CURRENT_LIST_DIR}/accuracy/body_accuracy.cpp)
target_link_libraries(orb_accuracy PRIVATE orb_bright_stars orb_state orb_sky orb_host_base PkgConfig::ERFA)
