# Makes the Debian packages of a build tree with `cpack -G DEB` and checks them
# with dpkg-deb: names, versions, dependencies, shlibs, the files each holds (the
# libraries in Debian's multiarch folder, a copyright file and a changelog in each
# package's own documentation folder), and the SONAME of the packaged library.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CPACK} -G DEB --config ${CPACK_CONFIG} -B ${WORK_DIR}
  OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cpack -G DEB failed:\n${output}")
endif()

string(REGEX MATCH "^[0-9]+" major ${VERSION})
set(runtime libtarnvell${major})
set(development libtarnvell-dev)
set(tools tarnvell-tools)
execute_process(COMMAND ${DPKG_ARCHITECTURE} -qDEB_HOST_MULTIARCH OUTPUT_VARIABLE multiarch
  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
if(NOT LIBDIR STREQUAL "lib/${multiarch}")
  message(FATAL_ERROR "the libraries go to usr/${LIBDIR}, not Debian's multiarch folder usr/lib/${multiarch}")
endif()

function(fail package what)
  message(FATAL_ERROR "${package}: ${what}")
endfunction()

# deb_of(package): the file of the package, which must exist once.
function(deb_of package out)
  file(GLOB debs ${WORK_DIR}/${package}_${VERSION}_*.deb)
  list(LENGTH debs count)
  if(NOT count EQUAL 1)
    fail(${package} "expected one ${package}_${VERSION}_<arch>.deb in ${WORK_DIR}, found ${count}")
  endif()
  set(${out} ${debs} PARENT_SCOPE)
endfunction()

function(control_field deb field out)
  execute_process(COMMAND ${DPKG_DEB} --field ${deb} ${field} OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# files_of(deb): the paths of the files and links the package holds, without directories.
function(files_of deb out)
  execute_process(COMMAND ${DPKG_DEB} --contents ${deb} OUTPUT_VARIABLE listing)
  string(REPLACE "\n" ";" lines "${listing}")
  set(files "")
  foreach(line IN LISTS lines)
    if(line MATCHES " \\./([^ ]*[^/ ])( -> .*)?$")
      list(APPEND files ${CMAKE_MATCH_1})
    endif()
  endforeach()
  list(SORT files)
  set(${out} "${files}" PARENT_SCOPE)
endfunction()

deb_of(${runtime} runtime_deb)
deb_of(${development} development_deb)
if(TOOLS)
  deb_of(${tools} tools_deb)
endif()

# doc_files(package): what every package holds in its own documentation folder.
function(doc_files package out)
  set(${out} usr/share/doc/${package}/copyright usr/share/doc/${package}/changelog.gz PARENT_SCOPE)
endfunction()

# holds_exactly(package deb file...): the package holds those files and its own
# documentation, nothing else.
function(holds_exactly package deb)
  files_of(${deb} files)
  doc_files(${package} expected)
  list(APPEND expected ${ARGN})
  list(SORT expected)
  if(NOT files STREQUAL expected)
    fail(${package} "holds ${files}, expected ${expected}")
  endif()
endfunction()

# shlibs_name(package deb library): the package's shlibs file names the library
# LIBRARY of this major version, for any later version of the package.
function(shlibs_name package deb library)
  execute_process(COMMAND ${DPKG_DEB} --info ${deb} shlibs OUTPUT_VARIABLE shlibs OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT shlibs MATCHES "^${library} ${major} ${package} \\(>= ${VERSION}\\)$")
    fail(${package} "shlibs is '${shlibs}'")
  endif()
endfunction()

# The runtime package: the library and its link, the licence, nothing to build with.
control_field(${runtime_deb} Depends depends)
if(NOT depends MATCHES "(^|, )libc6 " OR NOT depends MATCHES "(^|, )libstdc\\+\\+6 ")
  fail(${runtime} "Depends '${depends}' lacks libc6 or libstdc++6 (from dpkg-shlibdeps)")
endif()
shlibs_name(${runtime} ${runtime_deb} libtarnvell)
holds_exactly(${runtime} ${runtime_deb} usr/${LIBDIR}/libtarnvell.so.${major} usr/${LIBDIR}/libtarnvell.so.${VERSION}
  usr/share/doc/Tarnvell/LICENSE)

# The development package: everything a consumer builds with, on top of the runtime.
control_field(${development_deb} Depends depends)
if(NOT depends STREQUAL "${runtime} (= ${VERSION})")
  fail(${development} "Depends is '${depends}'")
endif()
files_of(${development_deb} files)
doc_files(${development} docs)
foreach(file IN ITEMS ${INCLUDEDIR}/tarnvell/tarnvell.hpp ${INCLUDEDIR}/tarnvell/version.hpp
                      ${LIBDIR}/libtarnvell.so ${LIBDIR}/pkgconfig/tarnvell.pc
                      ${LIBDIR}/cmake/Tarnvell/TarnvellConfig.cmake
                      ${LIBDIR}/cmake/Tarnvell/TarnvellConfigVersion.cmake
                      ${LIBDIR}/cmake/Tarnvell/TarnvellTargets.cmake ${docs})
  string(REGEX REPLACE "^usr/" "" file ${file})
  if(NOT "usr/${file}" IN_LIST files)
    fail(${development} "lacks usr/${file}; holds ${files}")
  endif()
endforeach()
if(files MATCHES "libtarnvell\\.so\\.")
  fail(${development} "holds the runtime library: ${files}")
endif()
# The HTML reference, exactly when it was built.
if(DOCS AND NOT "usr/${DOCDIR}/html/index.html" IN_LIST files)
  fail(${development} "lacks the HTML reference usr/${DOCDIR}/html/index.html; holds ${files}")
endif()
if(NOT DOCS AND files MATCHES "/html/")
  fail(${development} "holds HTML though no reference was built: ${files}")
endif()

# The tools: the three programs and their manual pages, on the runtime package.
if(TOOLS)
  control_field(${tools_deb} Depends depends)
  if(NOT depends MATCHES "(^|, )${runtime} \\(>= ${VERSION}\\)(,|$)" OR NOT depends MATCHES "(^|, )libc6 ")
    fail(${tools} "Depends '${depends}' lacks ${runtime} (>= ${VERSION}) or libc6")
  endif()
  set(tool_files "")
  foreach(tool IN ITEMS tarnvell-solve tarnvell-invert tarnvell-fit)
    list(APPEND tool_files usr/bin/${tool} usr/share/man/man1/${tool}.1.gz)
  endforeach()
  holds_exactly(${tools} ${tools_deb} ${tool_files})
endif()

# The C interface: its library alone in one package, its header, link, CMake targets
# and pkg-config file in the other.
set(c_runtime libtarnvell-c${major})
set(c_development libtarnvell-c-dev)
deb_of(${c_runtime} c_runtime_deb)
deb_of(${c_development} c_development_deb)
shlibs_name(${c_runtime} ${c_runtime_deb} libtarnvell_c)
holds_exactly(${c_runtime} ${c_runtime_deb} usr/${LIBDIR}/libtarnvell_c.so.${major}
  usr/${LIBDIR}/libtarnvell_c.so.${VERSION})
control_field(${c_development_deb} Depends depends)
if(NOT depends STREQUAL "${c_runtime} (= ${VERSION}), ${development} (= ${VERSION})")
  fail(${c_development} "Depends is '${depends}'")
endif()
holds_exactly(${c_development} ${c_development_deb} usr/${INCLUDEDIR}/tarnvell/tarnvell.h
  usr/${INCLUDEDIR}/tarnvell/factorizations.hpp usr/${LIBDIR}/libtarnvell_c.so usr/${LIBDIR}/pkgconfig/tarnvell-c.pc
  usr/${LIBDIR}/cmake/Tarnvell/TarnvellCTargets.cmake usr/${LIBDIR}/cmake/Tarnvell/TarnvellCTargets-release.cmake)

# The packaged library itself.
set(unpacked ${WORK_DIR}/unpacked)
execute_process(COMMAND ${DPKG_DEB} --extract ${runtime_deb} ${unpacked} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} -DLIBDIR=${unpacked}/usr/${LIBDIR} -DVERSION=${VERSION}
                        -DDEVELOPMENT=OFF -DREADELF=${READELF} -P ${CHECK_SONAME}
  COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "the packages in ${WORK_DIR} hold what they should")
