# Runs `PROGRAM --out OUT` into an emptied OUT and compares the files it wrote with the paths
# `PROGRAM --list` prints. NOUN ("pictures") only words the message.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${PROGRAM} --list OUTPUT_VARIABLE listed RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --list failed with status ${status}")
endif()
string(REPLACE "\n" ";" listed "${listed}")
list(REMOVE_ITEM listed "")

file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${PROGRAM} --out ${OUT} OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --out ${OUT} failed with status ${status}")
endif()
file(GLOB_RECURSE written LIST_DIRECTORIES false RELATIVE ${OUT} ${OUT}/*)

set(missing ${listed})
set(extra ${written})
if(written)
  list(REMOVE_ITEM missing ${written})
endif()
if(listed)
  list(REMOVE_ITEM extra ${listed})
endif()
if(missing OR extra)
  message(FATAL_ERROR "the ${NOUN} ${PROGRAM} lists and the ones it writes differ:\n"
                      "  listed but not written: ${missing}\n"
                      "  written but not listed: ${extra}")
endif()
file(REMOVE_RECURSE ${OUT})
