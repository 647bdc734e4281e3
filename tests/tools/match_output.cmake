# Runs PROGRAM on INPUT (through EMULATOR when one is given) and requires exit
# status 0 and standard output equal to the file EXPECTED, line ends compared as
# line feeds.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${INPUT} OUTPUT_VARIABLE output RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} ${INPUT} ended with status ${status}")
endif()
file(READ ${EXPECTED} expected)
string(REPLACE "\r\n" "\n" output "${output}")
if(NOT output STREQUAL expected)
  message(FATAL_ERROR "${PROGRAM} ${INPUT} wrote\n${output}\ninstead of\n${expected}")
endif()
