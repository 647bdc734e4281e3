# Results are defined to the bit: every multiply and add is rounded on its own, so
# the compiler must never fuse them or reassociate. tarnvell_exact_fp(target) puts
# the flags on a target; flags that would change results are refused outright.
foreach(flags_var CMAKE_CXX_FLAGS CMAKE_CXX_FLAGS_RELEASE CMAKE_CXX_FLAGS_RELWITHDEBINFO CMAKE_CXX_FLAGS_DEBUG)
  if("${${flags_var}}" MATCHES "-O(fast)|-f(fast-math|unsafe-math-optimizations|associative-math|reciprocal-math)|-m(fma)")
    message(FATAL_ERROR "${flags_var} holds a flag that changes floating-point results: ${${flags_var}}")
  endif()
endforeach()

function(tarnvell_exact_fp target)
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${target} PRIVATE -ffp-contract=off)
  endif()
endfunction()
