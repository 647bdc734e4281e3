# Installs the C interface apart from the C++ library: its shared library as the
# component CInterfaceRuntime; its headers tarnvell.h and (the factorizations
# for C++ programs) factorizations.hpp, the SONAME link, its CMake
# targets (Tarnvell::TarnvellC, which TarnvellConfig.cmake loads when present)
# and the pkg-config file tarnvell-c.pc as CInterfaceDevelopment. Included from
# Install.cmake, whose config_dir and tarnvell_install_pc_file it uses.
install(TARGETS tarnvell_c EXPORT TarnvellCTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT CInterfaceRuntime NAMELINK_COMPONENT CInterfaceDevelopment
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT CInterfaceDevelopment
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT CInterfaceRuntime
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES include/tarnvell/tarnvell.h include/tarnvell/factorizations.hpp
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/tarnvell COMPONENT CInterfaceDevelopment)
install(EXPORT TarnvellCTargets NAMESPACE Tarnvell:: DESTINATION ${config_dir} COMPONENT CInterfaceDevelopment)

tarnvell_install_pc_file(tarnvell-c.pc.in tarnvell-c CInterfaceDevelopment)
