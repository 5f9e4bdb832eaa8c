target_sources(orb_sky PRIVATE ${CMAKE_CURRENT_LIST_DIR}/motion.cpp)
