# Installs the build tree BUILD_DIR by components into emptied prefixes under
# WORK_DIR: the C++ library's (Runtime, Development) into cxx/, the C interface's
# (CInterfaceRuntime, CInterfaceDevelopment) into c/. The C interface's files are
# all in its own components, and its runtime is its library alone (beside the
# documentation that each Debian package carries in share/doc/).
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})

function(install_components prefix)
  foreach(component IN LISTS ARGN)
    execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} --component ${component}
                    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
endfunction()

function(files_under prefix out)
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${prefix} ${prefix}/*)
  list(FILTER files EXCLUDE REGEX "^share/doc/")
  list(SORT files)
  set(${out} "${files}" PARENT_SCOPE)
endfunction()

install_components(${WORK_DIR}/cxx Runtime Development)
files_under(${WORK_DIR}/cxx cxx_files)
if(cxx_files MATCHES "tarnvell_c|tarnvell\\.h(;|$)|tarnvell-c|TarnvellCTargets")
  message(FATAL_ERROR "the C++ library's components hold C interface files: ${cxx_files}")
endif()

install_components(${WORK_DIR}/c CInterfaceRuntime)
files_under(${WORK_DIR}/c runtime_files)
set(expected ${LIBDIR}/libtarnvell_c.so.${SOVERSION} ${LIBDIR}/libtarnvell_c.so.${VERSION})
list(SORT expected)
if(NOT runtime_files STREQUAL expected)
  message(FATAL_ERROR "CInterfaceRuntime holds ${runtime_files}, expected ${expected}")
endif()

install_components(${WORK_DIR}/c CInterfaceDevelopment)
files_under(${WORK_DIR}/c files)
list(REMOVE_ITEM files ${runtime_files})
foreach(file IN ITEMS ${INCLUDEDIR}/tarnvell/tarnvell.h ${INCLUDEDIR}/tarnvell/factorizations.hpp ${LIBDIR}/libtarnvell_c.so ${LIBDIR}/pkgconfig/tarnvell-c.pc
                      ${LIBDIR}/cmake/Tarnvell/TarnvellCTargets.cmake)
  list(REMOVE_ITEM files ${file})
endforeach()
list(FILTER files EXCLUDE REGEX "^${LIBDIR}/cmake/Tarnvell/TarnvellCTargets-[a-z]+\\.cmake$")
if(files)
  message(FATAL_ERROR "CInterfaceDevelopment holds more than expected: ${files}")
endif()
