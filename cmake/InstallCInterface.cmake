# Installs the C interface apart from the C++ library: its shared library as the
# component CInterfaceRuntime; its header tarnvell.h, the SONAME link, its CMake
# targets (Tarnvell::TarnvellC, which TarnvellConfig.cmake loads when present)
# and the pkg-config file tarnvell-c.pc as CInterfaceDevelopment. Included from
# Install.cmake, whose config_dir, pc_dir and pc_prefix_from_pcfiledir it uses.
install(TARGETS tarnvell_c EXPORT TarnvellCTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT CInterfaceRuntime NAMELINK_COMPONENT CInterfaceDevelopment
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT CInterfaceDevelopment
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT CInterfaceRuntime
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES include/tarnvell/tarnvell.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/tarnvell
  COMPONENT CInterfaceDevelopment)
install(EXPORT TarnvellCTargets NAMESPACE Tarnvell:: DESTINATION ${config_dir} COMPONENT CInterfaceDevelopment)

configure_file(cmake/tarnvell-c.pc.in ${PROJECT_BINARY_DIR}/tarnvell-c.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/tarnvell-c.pc DESTINATION ${pc_dir} COMPONENT CInterfaceDevelopment)
