# `docs`: the HTML reference of the public headers (C++ and C), with docs/mainpage.md as its
# main page, built with everything else when Doxygen is found and installed with
# the development files. An undocumented public member is a warning, which the
# header_documented test turns into a failure; the build itself only reports it.
find_package(Doxygen)
if(NOT DOXYGEN_FOUND)
  return()
endif()

set(DOXYGEN_PROJECT_NAME Tarnvell)
set(DOXYGEN_PROJECT_NUMBER ${PROJECT_VERSION})
set(DOXYGEN_PROJECT_BRIEF "${PROJECT_DESCRIPTION}")
set(DOXYGEN_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/docs)
set(DOXYGEN_GENERATE_LATEX NO)
set(DOXYGEN_QUIET YES)
set(DOXYGEN_USE_MDFILE_AS_MAINPAGE ${PROJECT_SOURCE_DIR}/docs/mainpage.md)
set(DOXYGEN_STRIP_FROM_INC_PATH ${PROJECT_SOURCE_DIR}/include ${PROJECT_BINARY_DIR}/include)
set(DOXYGEN_STRIP_FROM_PATH ${PROJECT_SOURCE_DIR}/include ${PROJECT_BINARY_DIR}/include)
set(DOXYGEN_WARN_IF_UNDOCUMENTED YES)
set(DOXYGEN_HIDE_FRIEND_COMPOUNDS YES)
set(DOXYGEN_MACRO_EXPANSION YES)
set(DOXYGEN_EXPAND_ONLY_PREDEF YES)
set(DOXYGEN_PREDEFINED TARNVELL_API= TARNVELL_C_API=)
doxygen_add_docs(docs
  ${PROJECT_SOURCE_DIR}/docs/mainpage.md ${PROJECT_SOURCE_DIR}/include/tarnvell/tarnvell.hpp ${TARNVELL_VERSION_HEADER}
  ${PROJECT_SOURCE_DIR}/include/tarnvell/tarnvell.h ${PROJECT_SOURCE_DIR}/include/tarnvell/factorizations.hpp
  ALL
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Building the API reference in ${DOXYGEN_OUTPUT_DIRECTORY}/html")
install(DIRECTORY ${DOXYGEN_OUTPUT_DIRECTORY}/html DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT Development)
