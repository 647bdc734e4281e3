# The route of docs/wasm-cpp.md for a C++ program built with Emscripten, from scratch in
# WORK_DIR: the library configured with `emcmake cmake` and nothing but an install
# prefix, built and installed; the consumer project CONSUMER configured with
# emcmake, the prefix in CMAKE_FIND_ROOT_PATH, built and run under Node; then the
# same program built with em++ and the installed tarnvell.pc alone.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "${command} failed:\n${output}")
  endif()
endfunction()

# program_says(directory program pattern): runs the program's JavaScript under Node
# from its own directory, where the side module is, and matches its standard
# output. (Built without optimisation, with Emscripten's assertions, a program also
# writes "Cannot enlarge memory" to standard error for each growth refused.)
function(program_says directory program pattern)
  execute_process(COMMAND ${NODE} --no-experimental-fetch ${program}.js WORKING_DIRECTORY ${directory}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT status EQUAL 0 OR NOT output MATCHES "^${pattern}\ninverse 0 0.5 1 0\n$")
    message(FATAL_ERROR "${directory}/${program}.js ended with ${status}, writing:\n${output}${errors}")
  endif()
endfunction()

run(${EMCMAKE} ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/library -G ${GENERATOR}
    -DCMAKE_INSTALL_PREFIX=${prefix})
run(${CMAKE_COMMAND} --build ${WORK_DIR}/library --target install)

run(${EMCMAKE} ${CMAKE_COMMAND} -S ${CONSUMER} -B ${WORK_DIR}/consumer -G ${GENERATOR}
    -DCMAKE_FIND_ROOT_PATH=${prefix})
run(${CMAKE_COMMAND} --build ${WORK_DIR}/consumer)
program_says(${WORK_DIR}/consumer grows "built 4096 x 4096")
program_says(${WORK_DIR}/consumer bounded "std::bad_alloc")

set(ENV{PKG_CONFIG_PATH} ${prefix}/lib/pkgconfig)
execute_process(COMMAND ${PKG_CONFIG} --cflags --libs tarnvell OUTPUT_VARIABLE flags
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
separate_arguments(flags UNIX_COMMAND "${flags}")
file(MAKE_DIRECTORY ${WORK_DIR}/pkg-config)
run(${EMXX} ${CONSUMER}/memory.cpp ${flags} -o ${WORK_DIR}/pkg-config/grows.js)
file(COPY ${prefix}/lib/libtarnvell.wasm DESTINATION ${WORK_DIR}/pkg-config)
program_says(${WORK_DIR}/pkg-config grows "built 4096 x 4096")
