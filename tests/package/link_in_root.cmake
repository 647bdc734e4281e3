# Unpacks every Debian package in DEB_DIR into an emptied ROOT, as installing them
# into a system there would, and uses them from it without anything the build
# machine has installed: the consumer program built with pkg-config, which sees
# only ROOT's pkg-config folder and prefixes the paths it gives with ROOT
# (PKG_CONFIG_SYSROOT_DIR), and with find_package confined to ROOT
# (CMAKE_FIND_ROOT_PATH), each then run; and the packaged tools run on the bundled
# system, their output compared with the expected one.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${ROOT} ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
file(GLOB debs ${DEB_DIR}/*.deb)
foreach(deb IN LISTS debs)
  execute_process(COMMAND ${DPKG_DEB} --extract ${deb} ${ROOT} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
set(libdir ${ROOT}/usr/${LIBDIR})
set(ENV{LD_LIBRARY_PATH} ${libdir})

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed (${status}):\n${output}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

# pkg-config: without the root the flags name only the library, the system's own
# folders being left out; with it, the root's folders.
set(ENV{PKG_CONFIG_LIBDIR} ${libdir}/pkgconfig)
unset(ENV{PKG_CONFIG_PATH})
run("pkg-config --cflags --libs tarnvell" ${PKG_CONFIG} --cflags --libs tarnvell)
string(STRIP "${output}" flags)
if(NOT flags STREQUAL "-ltarnvell")
  message(FATAL_ERROR "the packaged pkg-config file gives '${flags}', not only -ltarnvell")
endif()
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${ROOT})
run("pkg-config --cflags --libs tarnvell in the root" ${PKG_CONFIG} --cflags --libs tarnvell)
separate_arguments(flags UNIX_COMMAND "${output}")
if(NOT flags STREQUAL "-I${ROOT}/usr/include;-L${libdir};-ltarnvell")
  message(FATAL_ERROR "pkg-config in the root gives '${flags}'")
endif()
separate_arguments(cxx_flags UNIX_COMMAND "${CXX_FLAGS}")
run("building with pkg-config" ${CXX} ${cxx_flags} ${APP} ${flags} -o ${WORK_DIR}/pkg_config_app)
run("the program built with pkg-config" ${WORK_DIR}/pkg_config_app ${VERSION})

# find_package, finding nothing outside the root.
run("configuring with find_package" ${CMAKE_COMMAND} -S ${FIND_PACKAGE_PROJECT} -B ${WORK_DIR}/find_package
    -G ${GENERATOR} -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM} -DCMAKE_CXX_COMPILER=${CXX}
    "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" -DCMAKE_FIND_ROOT_PATH=${ROOT} -DCMAKE_FIND_ROOT_PATH_MODE_PACKAGE=ONLY)
if(NOT output MATCHES "found in ${libdir}/cmake/Tarnvell")
  message(FATAL_ERROR "find_package did not find the root's Tarnvell:\n${output}")
endif()
run("building with find_package" ${CMAKE_COMMAND} --build ${WORK_DIR}/find_package)
run("the program built with find_package" ${WORK_DIR}/find_package/app ${VERSION})

# The tools.
run("the packaged tarnvell-solve" ${ROOT}/usr/bin/tarnvell-solve ${SYSTEM})
file(READ ${EXPECTED} expected)
if(NOT output STREQUAL expected)
  message(FATAL_ERROR "the packaged tarnvell-solve wrote\n${output}\ninstead of\n${expected}")
endif()
message(STATUS "the packages in ${ROOT} build, link and run programs")
