# Installs SOURCE_DIR the way docs/building.md says, with the release preset, into an
# emptied PREFIX, while neither GoogleTest nor Doxygen can be found (the other
# install tests have Doxygen when the machine does); then checks the installed
# files, and runs the installed tarnvell-solve on SYSTEM as it is, finding the
# library beside it by its run-time path.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${BUILD_DIR} ${PREFIX})
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} --preset release -B ${BUILD_DIR} -DCMAKE_INSTALL_PREFIX=${PREFIX}
          -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}
          -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_Doxygen=ON
  COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target install --parallel 2 COMMAND_ERROR_IS_FATAL ANY)
load_cache(${BUILD_DIR} READ_WITH_PREFIX release_ CMAKE_INSTALL_LIBDIR)
set(LIBDIR ${release_CMAKE_INSTALL_LIBDIR})
foreach(file IN ITEMS ${LIBDIR}/libtarnvell.so.${VERSION} include/tarnvell/tarnvell.hpp include/tarnvell/version.hpp
                      ${LIBDIR}/cmake/Tarnvell/TarnvellConfig.cmake ${LIBDIR}/pkgconfig/tarnvell.pc
                      bin/tarnvell-solve bin/tarnvell-invert bin/tarnvell-fit share/man/man1/tarnvell-solve.1.gz
                      share/man/man1/tarnvell-invert.1.gz share/man/man1/tarnvell-fit.1.gz
                      ${LIBDIR}/libtarnvell_c.so.${VERSION} include/tarnvell/tarnvell.h
                      ${LIBDIR}/cmake/Tarnvell/TarnvellCTargets.cmake ${LIBDIR}/pkgconfig/tarnvell-c.pc)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "the release preset did not install ${file}")
  endif()
endforeach()

unset(ENV{LD_LIBRARY_PATH})
execute_process(COMMAND ${PREFIX}/bin/tarnvell-solve ${SYSTEM} OUTPUT_VARIABLE output ERROR_VARIABLE errors
  RESULT_VARIABLE status)
file(READ ${EXPECTED} expected)
if(NOT status EQUAL 0 OR NOT output STREQUAL expected)
  message(FATAL_ERROR "the installed tarnvell-solve ended with ${status} and wrote\n${output}${errors}")
endif()
