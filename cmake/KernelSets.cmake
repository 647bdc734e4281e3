# tarnvell_kernel_set(NAME [ARCHITECTURES arch...] [FLAGS flag...] SOURCES source...)
# adds the kernel set of one instruction set, from the CMakeLists.txt of its folder
# src/kernels/NAME/, to the target tarnvell_kernels: its sources, compiled with its
# flags alone, on the target architectures listed (TARNVELL_TARGET_ARCHITECTURE:
# x86_64, i686, aarch64, powerpc64le, s390x, wasm32 or other; every one when none
# is given); and the configurations that use it, every
# src/configurations/NAME/<configuration>.cpp, compiled at the baseline, each
# defining `Configuration <configuration>()`. Sets compiled with flags of their own
# are listed in the global property TARNVELL_ISOLATED_KERNEL_SETS, for the test
# that checks they share no code; the configurations in TARNVELL_CONFIGURATIONS,
# from which tarnvell_configuration_list() writes the registry's table.
function(tarnvell_kernel_set name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ARCHITECTURES;FLAGS;SOURCES")
  if(arg_ARCHITECTURES AND NOT TARNVELL_TARGET_ARCHITECTURE IN_LIST arg_ARCHITECTURES)
    return()
  endif()
  list(TRANSFORM arg_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  target_sources(tarnvell_kernels PRIVATE ${arg_SOURCES})
  if(arg_FLAGS)
    set_source_files_properties(${arg_SOURCES} TARGET_DIRECTORY tarnvell_kernels
                                PROPERTIES COMPILE_OPTIONS "${arg_FLAGS}")
    set_property(GLOBAL APPEND PROPERTY TARNVELL_ISOLATED_KERNEL_SETS ${name})
  endif()
  file(GLOB configurations CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/configurations/${name}/*.cpp)
  target_sources(tarnvell_kernels PRIVATE ${configurations})
  get_property(listed GLOBAL PROPERTY TARNVELL_CONFIGURATIONS)
  foreach(file IN LISTS configurations)
    get_filename_component(configuration ${file} NAME_WE)
    if(configuration IN_LIST listed)
      message(FATAL_ERROR "two configurations are named ${configuration}: ${file} and another")
    endif()
    list(APPEND listed ${configuration})
  endforeach()
  set_property(GLOBAL PROPERTY TARNVELL_CONFIGURATIONS ${listed})
endfunction()

# tarnvell_configuration_list(): after every kernel set, writes the registry's table
# of the configurations they compile (src/configurations/registry.hpp), in their
# order, and adds it to tarnvell_kernels. The file changes only when the list does.
function(tarnvell_configuration_list)
  get_property(listed GLOBAL PROPERTY TARNVELL_CONFIGURATIONS)
  set(declarations "")
  set(entries "")
  foreach(configuration IN LISTS listed)
    string(APPEND declarations "Configuration ${configuration}();\n")
    string(APPEND entries "    {\"${configuration}\", ${configuration}},\n")
  endforeach()
  set(table ${CMAKE_CURRENT_BINARY_DIR}/configurations/built_configurations.cpp)
  file(CONFIGURE OUTPUT ${table} @ONLY CONTENT [[
// Written by cmake/KernelSets.cmake from the configurations the build compiles.
#include "configurations/registry.hpp"

namespace tarnvell {
namespace configurations {

@declarations@
namespace {

const Listed built[] = {
@entries@};

} // namespace

Listing built_configurations() { return {built, built + sizeof built / sizeof built[0]}; }

} // namespace configurations
} // namespace tarnvell
]])
  target_sources(tarnvell_kernels PRIVATE ${table})
endfunction()
