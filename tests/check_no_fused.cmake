# Fails when the code in LIBRARY holds a fused multiply-add instruction: every
# multiply and add of the library is rounded on its own, so none may be fused, by
# the compiler or by hand. OBJDUMP disassembles it: GNU objdump for native code,
# wasm-objdump (Debian's wabt) for a WebAssembly module, where any relaxed SIMD
# operation counts too (relaxed_madd may fuse, the others may differ by engine).
# wabt 1.0.32 cannot decode relaxed operations at all and stops with an error,
# which fails the check as well.
if(LIBRARY MATCHES "\\.wasm$")
  execute_process(COMMAND ${OBJDUMP} -d ${LIBRARY} OUTPUT_VARIABLE code ERROR_VARIABLE error RESULT_VARIABLE status)
  set(fused_pattern "[^\n]*\\| [a-z0-9]+x[0-9]+\\.(relaxed_[a-z_]+|q?fm[as])[^\n]*")
else()
  execute_process(COMMAND ${OBJDUMP} -d --no-show-raw-insn ${LIBRARY} OUTPUT_VARIABLE code RESULT_VARIABLE status)
  set(fused_pattern "[^\n]*\tvfn?m(add|sub|addsub|subadd)[0-9]*[ps][sd][^\n]*")
endif()
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} failed on ${LIBRARY} (it stops at an operation it cannot decode) ${error}")
endif()
string(REGEX MATCHALL "${fused_pattern}" fused "${code}")
if(fused)
  list(LENGTH fused count)
  list(GET fused 0 first)
  message(FATAL_ERROR "${LIBRARY} holds ${count} fused multiply-add instructions, the first:\n${first}")
endif()
