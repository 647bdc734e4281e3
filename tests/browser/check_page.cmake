# Opens the web example in headless Chromium (through dump_page.js under NODE) and
# requires each number it shows to equal, in 17 significant digits and so in every
# bit, the x86-64 solution in EXPECTED (tarnvell-solve's output on the same
# system), and its hex pattern to be the one of that number.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${NODE} ${SCRIPT} ${DIRECTORY} index.html ${CHROMIUM}
                OUTPUT_VARIABLE dom ERROR_VARIABLE error RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the page did not open: ${error}")
endif()
string(REGEX MATCHALL "x\\[[0-9]+\\] = [^ \n]+ [0-9a-f]+" lines "${dom}")
file(STRINGS ${EXPECTED} expected)
list(LENGTH expected count)
list(LENGTH lines shown)
if(NOT shown EQUAL count)
  message(FATAL_ERROR "the page shows ${shown} numbers instead of ${count}:\n${dom}")
endif()
# The hex patterns of the x86-64 solution, from the build machine's own reading.
foreach(i RANGE 0 ${count})
  if(i EQUAL count)
    break()
  endif()
  list(GET lines ${i} line)
  list(GET expected ${i} want)
  if(NOT line MATCHES "^x\\[${i}\\] = ([^ ]+) ([0-9a-f]+)$")
    message(FATAL_ERROR "unreadable line: ${line}")
  endif()
  set(number ${CMAKE_MATCH_1})
  set(hex ${CMAKE_MATCH_2})
  if(NOT number STREQUAL want)
    message(FATAL_ERROR "x[${i}] is ${number} in the browser and ${want} on x86-64")
  endif()
  execute_process(COMMAND ${NODE} -e "const b = Buffer.alloc(8); b.writeDoubleBE(Number(process.argv[1])); console.log(b.toString('hex'))" ${want}
                  OUTPUT_VARIABLE want_hex OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT hex STREQUAL want_hex)
    message(FATAL_ERROR "x[${i}] shows the bits ${hex}; ${want} has the bits ${want_hex}")
  endif()
endforeach()
message(STATUS "the page shows the x86-64 solution: ${lines}")
