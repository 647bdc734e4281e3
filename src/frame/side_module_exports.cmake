# Writes to OUTPUT the list that Emscripten's -sEXPORTED_FUNCTIONS takes (one name a
# line, with the leading underscore of C names): the mangled names of the functions
# that OBJECTS (the library's own, '|'-separated) define and that the version
# script MAP lists, the same operations as the ELF library's. NM is llvm-nm, which
# reads the objects' bitcode, and CXXFILT llvm-cxxfilt.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/Demangle.cmake)
file(STRINGS ${MAP} map_lines REGEX "^ *\"[^\"]+\";$")
set(listed "")
foreach(line IN LISTS map_lines)
  string(REGEX REPLACE "^ *\"([^\"]+)\";$" "\\1" name "${line}")
  list(APPEND listed "${name}")
endforeach()

string(REPLACE "|" ";" objects "${OBJECTS}")
execute_process(COMMAND ${NM} --defined-only --extern-only --format=just-symbols ${objects}
                OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} failed on the library's objects")
endif()
string(REGEX MATCHALL "_Z[^\n]+" mangled "${symbols}")
list(REMOVE_DUPLICATES mangled)
tarnvell_demangle(demangled ${CXXFILT} ${mangled})

set(exports "")
set(found "")
foreach(symbol name IN ZIP_LISTS mangled demangled)
  if(name IN_LIST listed)
    list(APPEND exports "_${symbol}")
    list(APPEND found "${name}")
  endif()
endforeach()
set(missing ${listed})
if(found)
  list(REMOVE_ITEM missing ${found})
endif()
if(missing)
  string(REPLACE ";" "\n  " missing "${missing}")
  message(FATAL_ERROR "listed in ${MAP} but defined by no object:\n  ${missing}")
endif()
list(SORT exports)
string(JOIN "\n" text ${exports})
file(WRITE ${OUTPUT} "${text}\n")
