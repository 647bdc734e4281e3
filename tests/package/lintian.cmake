# Runs lintian, Debian's package checker, on every package in DEB_DIR: no error,
# and no warning but those CONTRIBUTING.md explains ("Debian packages").
cmake_minimum_required(VERSION 3.25)
set(explained_warnings
  maintscript-calls-ldconfig) # CPack's ldconfig call in postinst and postrm, beside the trigger

file(GLOB debs ${DEB_DIR}/*.deb)
execute_process(COMMAND ${LINTIAN} --no-tag-display-limit ${debs}
  OUTPUT_VARIABLE report ERROR_VARIABLE errors RESULT_VARIABLE status)
# 0: nothing at error level, 1: something; anything else is lintian failing to run.
if(NOT status MATCHES "^[01]$")
  message(FATAL_ERROR "lintian failed (${status}):\n${errors}${report}")
endif()
message("${report}")
string(REGEX MATCHALL "(^|\n)[EW]: [^:\n]+: [^ \n]+" findings "${report}")
set(unexplained "")
foreach(finding IN LISTS findings)
  string(REGEX MATCH "([EW]): [^:\n]+: ([^ \n]+)" ignored "${finding}")
  if(CMAKE_MATCH_1 STREQUAL "E" OR NOT CMAKE_MATCH_2 IN_LIST explained_warnings)
    string(STRIP "${finding}" finding)
    list(APPEND unexplained "${finding}")
  endif()
endforeach()
if(unexplained OR status EQUAL 1)
  list(JOIN unexplained "\n" unexplained)
  message(FATAL_ERROR "lintian reports errors or warnings CONTRIBUTING.md does not explain:\n${unexplained}")
endif()
