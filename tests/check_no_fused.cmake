# Fails when the shared library LIBRARY holds a fused multiply-add instruction: every
# multiply and add of the library is rounded on its own, so none may be fused, by
# the compiler or by hand. OBJDUMP disassembles it.
execute_process(COMMAND ${OBJDUMP} -d --no-show-raw-insn ${LIBRARY} OUTPUT_VARIABLE code RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} failed on ${LIBRARY}")
endif()
string(REGEX MATCHALL "[^\n]*\tvfn?m(add|sub|addsub|subadd)[0-9]*[ps][sd][^\n]*" fused "${code}")
if(fused)
  list(LENGTH fused count)
  list(GET fused 0 first)
  message(FATAL_ERROR "${LIBRARY} holds ${count} fused multiply-add instructions, the first:\n${first}")
endif()
