# Compares `lanehold_art --list` with the pictures the build expects (one path a line).
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${ART} --list OUTPUT_VARIABLE listed RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${ART} --list failed with status ${status}")
endif()
file(STRINGS ${EXPECTED} expected)
string(REPLACE "\n" ";" listed "${listed}")
list(REMOVE_ITEM listed "")
set(missing ${expected})
list(REMOVE_ITEM missing ${listed})
set(extra ${listed})
list(REMOVE_ITEM extra ${expected})
if(missing OR extra)
  message(FATAL_ERROR "picture list of tools/art/CMakeLists.txt and the generator differ:\n"
                      "  not written by the generator: ${missing}\n"
                      "  not listed in the build: ${extra}")
endif()
