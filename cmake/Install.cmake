# Installs the header with the generated version header, the library with its
# SONAME link, a CMake package and a pkg-config file. Runtime files (the shared
# library) and development files (everything needed to build against it) are
# separate components, so that packages can split them.
include(CMakePackageConfigHelpers)

install(TARGETS Tarnvell EXPORT TarnvellTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Runtime NAMELINK_COMPONENT Development
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Runtime
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY include/tarnvell DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT Development)
install(FILES ${TARNVELL_VERSION_HEADER} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/tarnvell COMPONENT Development)

set(config_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Tarnvell)
install(EXPORT TarnvellTargets NAMESPACE Tarnvell:: DESTINATION ${config_dir} COMPONENT Development)
configure_package_config_file(cmake/TarnvellConfig.cmake.in
  ${PROJECT_BINARY_DIR}/TarnvellConfig.cmake INSTALL_DESTINATION ${config_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/TarnvellConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/TarnvellConfig.cmake ${PROJECT_BINARY_DIR}/TarnvellConfigVersion.cmake
  DESTINATION ${config_dir} COMPONENT Development)

# The pkg-config file names the prefix it is installed under, written when it is
# installed (so `cmake --install --prefix` and CPack's /usr are the ones it says),
# so that pkg-config recognises the system's own folders and leaves them out of
# the flags, and PKG_CONFIG_SYSROOT_DIR relocates it.
set(pc_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
set(pc_installed ${PROJECT_BINARY_DIR}/pkgconfig/tarnvell.pc)
set(pc_prefix @pc_prefix@) # filled in at install time
configure_file(cmake/tarnvell.pc.in ${PROJECT_BINARY_DIR}/pkgconfig/tarnvell.pc.in @ONLY)
install(CODE "set(pc_prefix \"\${CMAKE_INSTALL_PREFIX}\")
  configure_file(\"${PROJECT_BINARY_DIR}/pkgconfig/tarnvell.pc.in\" \"${pc_installed}\" @ONLY)"
  COMPONENT Development)
install(FILES ${pc_installed} DESTINATION ${pc_dir} COMPONENT Development)

install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT Runtime)
