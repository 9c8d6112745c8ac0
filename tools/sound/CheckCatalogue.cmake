# Compares `lanehold_synth --list` with the sound files the build expects (one path a line).
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${SYNTH} --list OUTPUT_VARIABLE listed RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${SYNTH} --list failed with status ${status}")
endif()
file(STRINGS ${EXPECTED} expected)
string(REPLACE "\n" ";" listed "${listed}")
list(REMOVE_ITEM listed "")
set(missing ${expected})
list(REMOVE_ITEM missing ${listed})
set(extra ${listed})
list(REMOVE_ITEM extra ${expected})
if(missing OR extra)
  message(FATAL_ERROR "sound list of tools/sound/CMakeLists.txt and the synthesiser differ:\n"
                      "  not written by the synthesiser: ${missing}\n"
                      "  not listed in the build: ${extra}")
endif()
