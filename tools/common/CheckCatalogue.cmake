# Compares `PROGRAM --list` with the files the build expects (EXPECTED: one path a line).
# LIST_NAME ("sound list"), LISTED_IN (the CMakeLists.txt holding that list) and WRITER ("the
# synthesiser") only word the message.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${PROGRAM} --list OUTPUT_VARIABLE listed RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --list failed with status ${status}")
endif()
file(STRINGS ${EXPECTED} expected)
string(REPLACE "\n" ";" listed "${listed}")
list(REMOVE_ITEM listed "")
set(missing ${expected})
list(REMOVE_ITEM missing ${listed})
set(extra ${listed})
list(REMOVE_ITEM extra ${expected})
if(missing OR extra)
  message(FATAL_ERROR "${LIST_NAME} of ${LISTED_IN} and ${WRITER} differ:\n"
                      "  not written by ${WRITER}: ${missing}\n"
                      "  not listed in the build: ${extra}")
endif()
