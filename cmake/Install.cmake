# Installs the header with the generated version header, the library with its
# SONAME link, a CMake package and a pkg-config file. Runtime files (the shared
# library) and development files (everything needed to build against it) are
# separate components, so that packages can split them. The C interface installs as
# components of its own (cmake/InstallCInterface.cmake) where it is built with this
# project as the top level.
include(CMakePackageConfigHelpers)

install(TARGETS Tarnvell EXPORT TarnvellTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Runtime NAMELINK_COMPONENT Development
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Runtime
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY include/tarnvell DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT Development
  PATTERN tarnvell.h EXCLUDE)
install(FILES ${TARNVELL_VERSION_HEADER} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/tarnvell COMPONENT Development)

set(config_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Tarnvell)
install(EXPORT TarnvellTargets NAMESPACE Tarnvell:: DESTINATION ${config_dir} COMPONENT Development)
configure_package_config_file(cmake/TarnvellConfig.cmake.in
  ${PROJECT_BINARY_DIR}/TarnvellConfig.cmake INSTALL_DESTINATION ${config_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/TarnvellConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/TarnvellConfig.cmake ${PROJECT_BINARY_DIR}/TarnvellConfigVersion.cmake
  DESTINATION ${config_dir} COMPONENT Development)

# The pkg-config file finds the prefix from its own place, so the installed tree
# (and the Debian package, installed under /usr) can be moved.
set(pc_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH pc_prefix_from_pcfiledir /prefix/${pc_dir} /prefix)
string(REGEX REPLACE "/$" "" pc_prefix_from_pcfiledir "${pc_prefix_from_pcfiledir}")
# In WebAssembly a program links the side module by its path, as a main module, with
# the flags Tarnvell::Tarnvell gives in CMake (its maximum memory a later
# -sMAXIMUM_MEMORY on the command line overrides).
if(EMSCRIPTEN)
  set(pc_cflags " -fPIC -fexceptions")
  set(pc_libs "\${libdir}/libtarnvell.wasm -sMAIN_MODULE=2 -fexceptions -sALLOW_MEMORY_GROWTH=1 -sMAXIMUM_MEMORY=${TARNVELL_WASM_MAXIMUM_MEMORY}")
else()
  set(pc_cflags "")
  set(pc_libs "-L\${libdir} -ltarnvell")
endif()
configure_file(cmake/tarnvell.pc.in ${PROJECT_BINARY_DIR}/tarnvell.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/tarnvell.pc DESTINATION ${pc_dir} COMPONENT Development)

install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT Runtime)

if(TARGET tarnvell_c AND PROJECT_IS_TOP_LEVEL)
  include(${CMAKE_CURRENT_LIST_DIR}/InstallCInterface.cmake)
endif()
