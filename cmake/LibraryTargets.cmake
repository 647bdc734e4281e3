# The build settings every target of the library's own code shares: the shared
# library, tarnvell_static and the kernel objects.
#
# tarnvell_library_code(target): C++ without extensions, every symbol hidden but
# those the code marks (TARNVELL_API), the warnings, the exact floating-point
# flags, and functions starting on 32 bytes: with the default of 16, where a small
# call's functions happened to fall could double its time (a sum of two
# 16-element vectors took 10 or 20 ns on AMD Zen 5, depending on code added
# elsewhere in the library).
function(tarnvell_library_code target)
  set_target_properties(${target} PROPERTIES
    CXX_EXTENSIONS OFF
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
  )
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion
                                             -falign-functions=32)
  endif()
  tarnvell_exact_fp(${target})
endfunction()

# tarnvell_side_module_beside(target): Emscripten 3.1.6's loader reads a main
# module's side modules from Node's current directory, or from the page's address
# in a browser; the build copies libtarnvell.wasm beside the program TARGET, where
# it runs. Nothing elsewhere.
function(tarnvell_side_module_beside target)
  if(EMSCRIPTEN)
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:Tarnvell> $<TARGET_FILE_DIR:${target}>
      VERBATIM)
  endif()
endfunction()
