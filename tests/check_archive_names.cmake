# Fails when the static archive LIBRARY (the WebAssembly build's) defines a global
# symbol outside namespace tarnvell: a program links the archive's objects into its
# own module, where such a name could clash with one of the program's. The
# standard library's template and inline instances (weak, in namespace std) are
# let through: every program using those templates defines the same ones. NM is
# llvm-nm.
execute_process(COMMAND ${NM} --demangle --defined-only --extern-only ${LIBRARY}
                OUTPUT_VARIABLE table RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${LIBRARY}")
endif()
string(REPLACE "\n" ";" lines "${table}")
set(outside "")
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^[0-9a-f]+ ([A-Za-z]) (.+)$")
    continue()
  endif()
  set(type ${CMAKE_MATCH_1})
  set(name "${CMAKE_MATCH_2}")
  if(name MATCHES "^tarnvell::" OR (type MATCHES "^[WV]$" AND name MATCHES "^std::"))
    continue()
  endif()
  list(APPEND outside "${type} ${name}")
endforeach()
if(outside)
  list(REMOVE_DUPLICATES outside)
  string(REPLACE ";" "\n  " outside "${outside}")
  message(FATAL_ERROR "${LIBRARY} defines global symbols outside namespace tarnvell:\n  ${outside}")
endif()
