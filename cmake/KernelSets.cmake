# tarnvell_kernel_set(NAME [ARCHITECTURES arch...] [FLAGS flag...] SOURCES source...)
# adds the kernel set of one instruction set, from the CMakeLists.txt of its folder
# src/kernels/NAME/, to the target tarnvell_kernels: its sources, compiled with its
# flags alone, on the target architectures listed (TARNVELL_TARGET_ARCHITECTURE:
# x86_64, i686, aarch64, powerpc64le, s390x, wasm32 or other; every one when none
# is given); the configurations that use it, every src/kernels/configs/NAME/*.cpp,
# compiled at the baseline; and the definition TARNVELL_KERNELS_<NAME> for the
# registry's entries. Sets compiled with flags of their own are listed in the
# global property TARNVELL_ISOLATED_KERNEL_SETS, for the test that checks they
# share no code.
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
  file(GLOB configurations CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/../configs/${name}/*.cpp)
  target_sources(tarnvell_kernels PRIVATE ${configurations})
  string(TOUPPER ${name} upper)
  target_compile_definitions(tarnvell_kernels PUBLIC TARNVELL_KERNELS_${upper})
endfunction()
