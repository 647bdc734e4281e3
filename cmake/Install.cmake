# Installs the header, the library with its SONAME link and a CMake package.
include(CMakePackageConfigHelpers)

install(TARGETS Tarnvell EXPORT TarnvellTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY include/tarnvell DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

set(config_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Tarnvell)
install(EXPORT TarnvellTargets NAMESPACE Tarnvell:: DESTINATION ${config_dir})
configure_package_config_file(cmake/TarnvellConfig.cmake.in
  ${PROJECT_BINARY_DIR}/TarnvellConfig.cmake INSTALL_DESTINATION ${config_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/TarnvellConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/TarnvellConfig.cmake ${PROJECT_BINARY_DIR}/TarnvellConfigVersion.cmake
  DESTINATION ${config_dir})
