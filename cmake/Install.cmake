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
  PATTERN tarnvell.h EXCLUDE PATTERN factorizations.hpp EXCLUDE)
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
# tarnvell_install_pc_file(TEMPLATE NAME COMPONENT) installs the pkg-config file
# NAME.pc made from cmake/TEMPLATE, its prefix filled in at install time.
function(tarnvell_install_pc_file template name component)
  set(pc_prefix @pc_prefix@) # filled in at install time
  set(pc_template ${PROJECT_BINARY_DIR}/pkgconfig/${name}.pc.in)
  set(pc_installed ${PROJECT_BINARY_DIR}/pkgconfig/${name}.pc)
  configure_file(cmake/${template} ${pc_template} @ONLY)
  install(CODE "set(pc_prefix \"\${CMAKE_INSTALL_PREFIX}\")
  configure_file(\"${pc_template}\" \"${pc_installed}\" @ONLY)"
    COMPONENT ${component})
  install(FILES ${pc_installed} DESTINATION ${pc_dir} COMPONENT ${component})
endfunction()
tarnvell_install_pc_file(tarnvell.pc.in tarnvell Development)

install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT Runtime)

if(TARGET tarnvell_c AND PROJECT_IS_TOP_LEVEL)
  include(${CMAKE_CURRENT_LIST_DIR}/InstallCInterface.cmake)
endif()
