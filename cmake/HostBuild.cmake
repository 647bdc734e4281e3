# tarnvell_host_program(<name> <program> <path-var> [<ExternalProject option>...])
# builds the test program <program> of this project for the build machine, as the
# external project <name>, in TARNVELL_HOST_BUILD_DIR (builds for another system or
# processor that name the same directory, as the presets do, share that build), and
# sets <path-var> to the program's path.
function(tarnvell_host_program name program path_var)
  set(TARNVELL_HOST_BUILD_DIR ${CMAKE_CURRENT_BINARY_DIR}/host CACHE PATH
      "Build tree of the build machine's programs")
  set(path ${TARNVELL_HOST_BUILD_DIR}/tests/${program})
  include(ExternalProject)
  ExternalProject_Add(${name}
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${TARNVELL_HOST_BUILD_DIR}
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE} -DTARNVELL_BUILD_TESTS=ON -DTARNVELL_BUILD_EXAMPLES=OFF
    BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target ${program}
    BUILD_ALWAYS ON
    INSTALL_COMMAND ""
    BUILD_BYPRODUCTS ${path}
    ${ARGN})
  set(${path_var} ${path} PARENT_SCOPE)
endfunction()
