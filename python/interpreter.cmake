# tarnvell_python_interpreter(<FATAL_ERROR|STATUS> MODULES module...): sets
# TARNVELL_PYTHON to the interpreter that has every module: Python_EXECUTABLE when
# given, else the first of the `python3` on PATH and /usr/bin/python3 that has them
# (another Python may come first on PATH, one without numpy). Says which one it
# took and what each other one lacks. When none has them, FATAL_ERROR stops the
# build; STATUS leaves TARNVELL_PYTHON empty and prints the reason.
function(tarnvell_python_interpreter mode)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "MODULES")
  if(Python_EXECUTABLE)
    set(candidates ${Python_EXECUTABLE})
  else()
    find_program(path_python3 NAMES python3 NO_CACHE)
    set(candidates ${path_python3} /usr/bin/python3)
    list(REMOVE_DUPLICATES candidates)
  endif()
  string(REPLACE ";" ", " module_list "${arg_MODULES}")
  set(lacking "")
  foreach(candidate IN LISTS candidates)
    if(NOT EXISTS ${candidate})
      continue()
    endif()
    execute_process(
      COMMAND ${candidate} -c "import importlib.util, sys
print(', '.join(m for m in sys.argv[1:] if importlib.util.find_spec(m) is None), end='')" ${arg_MODULES}
      OUTPUT_VARIABLE missing RESULT_VARIABLE failed ERROR_QUIET)
    if(failed)
      set(missing "a working interpreter")
    endif()
    if(missing STREQUAL "")
      set(passed_over "")
      if(lacking)
        string(JOIN "; " passed_over ${lacking})
        set(passed_over " (passed over: ${passed_over})")
      endif()
      message(STATUS "Python package: ${candidate}, which has ${module_list}${passed_over}")
      set(TARNVELL_PYTHON ${candidate} PARENT_SCOPE)
      return()
    endif()
    list(APPEND lacking "${candidate} lacks ${missing}")
  endforeach()
  string(JOIN "; " lacking ${lacking})
  set(packages "python3-dev python3-numpy python3-pybind11 pybind11-dev")
  if(mode STREQUAL "FATAL_ERROR")
    message(FATAL_ERROR "The Python package needs an interpreter with ${module_list}: ${lacking}. "
                        "Debian: apt-get install ${packages}, or give -DPython_EXECUTABLE=")
  endif()
  set(report "Python package tests left out: no interpreter has ${module_list} (${lacking}). Debian: "
             "apt-get install ${packages} python3-pytest python3-hypothesis, or give -DPython_EXECUTABLE=")
  string(JOIN "" report ${report})
  message(NOTICE "${report}")
  set(TARNVELL_PYTHON "" PARENT_SCOPE)
endfunction()

# tarnvell_find_pybind11(): Python's files for building modules and pybind11's CMake
# package, for the interpreter TARNVELL_PYTHON.
macro(tarnvell_find_pybind11)
  set(Python_EXECUTABLE ${TARNVELL_PYTHON})
  find_package(Python 3.8 REQUIRED COMPONENTS Interpreter Development.Module)
  execute_process(COMMAND ${Python_EXECUTABLE} -c "import pybind11; print(pybind11.get_cmake_dir())"
                  OUTPUT_VARIABLE pybind11_cmake_dir OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  find_package(pybind11 2.10 CONFIG REQUIRED HINTS ${pybind11_cmake_dir})
endmacro()
