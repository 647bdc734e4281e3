# Fails when FILE (the library, a WebAssembly module or an object) holds a fused
# multiply-add instruction: every multiply and add of the library is rounded on its
# own, so none may be fused, by the compiler or by hand. OBJDUMP disassembles it:
# GNU objdump for native code, wasm-objdump (Debian's wabt) for a WebAssembly
# module. FUSED is a regular expression matching the whole mnemonic of any of
# ARCHITECTURE's fused instructions (from CMakeLists.txt beside this file), empty
# for an architecture it does not list.
cmake_policy(VERSION 3.25)
if(NOT FUSED)
  message(FATAL_ERROR "The fused multiply-add instructions of ${ARCHITECTURE} are not listed in "
                      "tests/fused/CMakeLists.txt, so ${FILE} cannot be checked")
endif()
if(FILE MATCHES "\\.wasm$")
  # Each operation after its offset, its bytes and a bar. wabt 1.0.32 cannot decode
  # relaxed SIMD operations at all and stops with an error, which fails the check too.
  execute_process(COMMAND ${OBJDUMP} -d ${FILE} OUTPUT_VARIABLE code ERROR_VARIABLE error RESULT_VARIABLE status)
  set(before_mnemonic "\\| ")
else()
  # Each instruction as its address, a colon, a tab and the mnemonic.
  execute_process(COMMAND ${OBJDUMP} -d --no-show-raw-insn ${FILE} OUTPUT_VARIABLE code RESULT_VARIABLE status)
  set(before_mnemonic "\t")
endif()
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} failed on ${FILE} (it stops at an operation it cannot decode) ${error}")
endif()
# Brackets and semicolons in the matched lines would upset list splitting.
string(REGEX REPLACE "[][;]" " " code "${code}")
string(REGEX MATCHALL "[^\n]*${before_mnemonic}(${FUSED})[ \t\n][^\n]*" fused "${code}")
if(fused)
  set(mnemonics "")
  foreach(line IN LISTS fused)
    string(REGEX MATCH "${before_mnemonic}(${FUSED})[ \t\n]" mnemonic "${line}")
    list(APPEND mnemonics ${CMAKE_MATCH_1})
  endforeach()
  list(REMOVE_DUPLICATES mnemonics)
  list(SORT mnemonics)
  list(JOIN mnemonics ", " mnemonics)
  list(LENGTH fused count)
  list(GET fused 0 first)
  string(STRIP "${first}" first)
  message(FATAL_ERROR "${FILE} holds ${count} fused multiply-add instructions (${mnemonics}), the first:\n${first}")
endif()
