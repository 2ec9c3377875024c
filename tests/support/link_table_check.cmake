cmake_minimum_required(VERSION 3.25)
# Runs the link table's generation on one settings file (cmake -P), as the configure step does.
include(${SOURCE_DIR}/cmake/LinkTable.cmake)
generate_link_table(${SETTINGS} ${OUTPUT} KEYS twitter facebook)
