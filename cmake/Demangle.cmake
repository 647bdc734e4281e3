# tarnvell_demangle(OUT CXXFILT name...): the names demangled by CXXFILT (the
# demangler, then any options, as a list), one list entry each, with libc++'s
# streams (in Emscripten's inline namespace __2) under the names the export lists
# give them.
function(tarnvell_demangle out cxxfilt)
  execute_process(COMMAND ${cxxfilt} ${ARGN} OUTPUT_VARIABLE demangled RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${cxxfilt} failed")
  endif()
  string(REPLACE "std::__2::basic_ostream<char, std::__2::char_traits<char> >" "std::ostream" demangled "${demangled}")
  string(REPLACE "std::__2::basic_istream<char, std::__2::char_traits<char> >" "std::istream" demangled "${demangled}")
  string(STRIP "${demangled}" demangled)
  string(REPLACE "\n" ";" demangled "${demangled}")
  set(${out} "${demangled}" PARENT_SCOPE)
endfunction()
