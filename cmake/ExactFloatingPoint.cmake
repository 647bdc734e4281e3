# Results are defined to the bit: every multiply and add is rounded to double on its
# own, so the compiler must never fuse them, reassociate them or keep them at a wider
# precision or range. tarnvell_exact_fp(target) puts the flags on a target; flags
# that would change results are refused outright.
foreach(flags_var CMAKE_CXX_FLAGS CMAKE_CXX_FLAGS_RELEASE CMAKE_CXX_FLAGS_RELWITHDEBINFO CMAKE_CXX_FLAGS_DEBUG)
  if("${${flags_var}}" MATCHES "-O(fast)|-f(fast-math|unsafe-math-optimizations|associative-math|reciprocal-math)|-m(fma)")
    message(FATAL_ERROR "${flags_var} holds a flag that changes floating-point results: ${${flags_var}}")
  endif()
  if("${${flags_var}}" MATCHES "-mfpmath=([^ ]*387|both)|-mno-sse2?( |$)")
    message(FATAL_ERROR "${flags_var} asks for x87 arithmetic, which does not round each operation to double: "
                        "${${flags_var}}")
  endif()
endforeach()

# 32-bit x86 compilers default to x87 arithmetic, whose registers keep a 64-bit
# significand and a wider exponent; SSE2 arithmetic rounds each operation to double.
# TARNVELL_TARGET_ARCHITECTURE comes from TargetArchitecture.cmake.
set(tarnvell_exact_fp_options "")
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  list(APPEND tarnvell_exact_fp_options -ffp-contract=off)
  if(TARNVELL_TARGET_ARCHITECTURE STREQUAL "i686")
    list(APPEND tarnvell_exact_fp_options -msse2 -mfpmath=sse)
  endif()
endif()

# With those options the compiler must evaluate each double operation in double
# (FLT_EVAL_METHOD 0, or 1 which widens only float); a target that cannot is refused.
try_compile(tarnvell_rounds_to_double
  SOURCE_FROM_CONTENT eval_method.cpp [=[
#include <cfloat>
#if !defined(FLT_EVAL_METHOD) || (FLT_EVAL_METHOD != 0 && FLT_EVAL_METHOD != 1)
#error operations are evaluated wider than their type
#endif
int main() { return 0; }
]=]
  COMPILE_DEFINITIONS ${tarnvell_exact_fp_options}
  NO_CACHE)
if(NOT tarnvell_rounds_to_double)
  string(STRIP "${CMAKE_CXX_COMPILER} ${CMAKE_CXX_COMPILER_ARG1}" compiler)
  message(FATAL_ERROR "${compiler} with CMAKE_CXX_FLAGS '${CMAKE_CXX_FLAGS}' "
                      "and '${tarnvell_exact_fp_options}' evaluates operations wider than double (FLT_EVAL_METHOD "
                      "is neither 0 nor 1), so it does not round each operation to double")
endif()

function(tarnvell_exact_fp target)
  target_compile_options(${target} PRIVATE ${tarnvell_exact_fp_options})
endfunction()
