# Runs Doxygen on the docs target's configuration with warnings as errors, into a
# directory of its own: every public member documented, every reference resolved.
cmake_minimum_required(VERSION 3.25)
file(READ ${DOXYFILE} config)
string(APPEND config "\nWARN_AS_ERROR = FAIL_ON_WARNINGS\nOUTPUT_DIRECTORY = ${OUTPUT_DIR}\n")
file(MAKE_DIRECTORY ${OUTPUT_DIR})
file(WRITE ${OUTPUT_DIR}/Doxyfile "${config}")
execute_process(COMMAND ${DOXYGEN} ${OUTPUT_DIR}/Doxyfile WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "Doxygen warned about the public header or the main page")
endif()
