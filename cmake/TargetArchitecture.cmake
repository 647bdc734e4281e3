# TARNVELL_TARGET_ARCHITECTURE: the architecture the compiler generates code for,
# from its own predefined macros (not CMAKE_SYSTEM_PROCESSOR, which names the build
# machine unless cross-compiling, so a 32-bit x86 compiler there reads as x86_64):
# x86_64, i686, aarch64, powerpc64le, s390x, wasm32, or "other".
include(CheckCXXSourceCompiles)
if(NOT DEFINED TARNVELL_TARGET_ARCHITECTURE)
  set(architecture other)
  foreach(candidate "x86_64:__x86_64__" "i686:__i386__" "aarch64:__aarch64__"
                    "powerpc64le:__powerpc64__ && __LITTLE_ENDIAN__" "s390x:__s390x__" "wasm32:__wasm32__")
    string(REGEX MATCH "^[^:]+" name "${candidate}")
    string(REGEX REPLACE "^[^:]+:" "" condition "${candidate}")
    set(CMAKE_REQUIRED_QUIET ON)
    check_cxx_source_compiles("#if !(${condition})\n#error other\n#endif\nint main() { return 0; }"
      tarnvell_target_is_${name})
    if(tarnvell_target_is_${name})
      set(architecture ${name})
      break()
    endif()
  endforeach()
  set(TARNVELL_TARGET_ARCHITECTURE ${architecture} CACHE INTERNAL "The architecture the compiler targets")
  message(STATUS "Target architecture: ${TARNVELL_TARGET_ARCHITECTURE}")
endif()
