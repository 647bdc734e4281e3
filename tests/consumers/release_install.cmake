# Installs SOURCE_DIR the way the README says, with the release preset, into an
# emptied PREFIX, while neither GoogleTest nor Doxygen can be found (the other
# install tests have Doxygen when the machine does); then checks the installed files.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${BUILD_DIR} ${PREFIX})
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} --preset release -B ${BUILD_DIR} -DCMAKE_INSTALL_PREFIX=${PREFIX}
          -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}
          -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_Doxygen=ON
  COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target install --parallel 2 COMMAND_ERROR_IS_FATAL ANY)
foreach(file IN ITEMS ${LIBDIR}/libtarnvell.so.${VERSION} include/tarnvell/tarnvell.hpp include/tarnvell/version.hpp
                      ${LIBDIR}/cmake/Tarnvell/TarnvellConfig.cmake ${LIBDIR}/pkgconfig/tarnvell.pc
                      ${LIBDIR}/libtarnvell_c.so.${VERSION} include/tarnvell/tarnvell.h
                      ${LIBDIR}/cmake/Tarnvell/TarnvellCTargets.cmake ${LIBDIR}/pkgconfig/tarnvell-c.pc)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "the release preset did not install ${file}")
  endif()
endforeach()
