# tarnvell_python_interpreter(<FATAL_ERROR|STATUS> MODULES module...): sets
# TARNVELL_PYTHON to the interpreter that has every module: Python_EXECUTABLE when
# given, else the first of the `python3` on PATH and /usr/bin/python3 that has them
# (another Python may come first on PATH, one without numpy). Says which one it
# took and what each other one lacks; when none has them, FATAL_ERROR stops the
# build and STATUS leaves TARNVELL_PYTHON empty.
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
  set(findings "")
  foreach(candidate IN LISTS candidates)
    if(NOT EXISTS ${candidate})
      continue()
    endif()
    set(missing "")
    foreach(module IN LISTS arg_MODULES)
      execute_process(COMMAND ${candidate} -c "import ${module}" RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
      if(failed)
        list(APPEND missing ${module})
      endif()
    endforeach()
    if(NOT missing)
      message(STATUS "Python package: ${candidate}, which has ${module_list}${findings}")
      set(TARNVELL_PYTHON ${candidate} PARENT_SCOPE)
      return()
    endif()
    string(REPLACE ";" ", " missing "${missing}")
    string(APPEND findings "; passed over ${candidate}, which lacks ${missing}")
  endforeach()
  set(TARNVELL_PYTHON "" PARENT_SCOPE)
  if(mode STREQUAL "FATAL_ERROR")
    message(FATAL_ERROR "The Python package needs ${module_list}${findings}. Debian: apt-get install "
                        "python3-dev python3-numpy python3-pybind11 pybind11-dev")
  endif()
  message(STATUS "Python package tests left out: no interpreter has ${module_list}${findings}. "
                 "Debian: apt-get install python3-dev python3-numpy python3-pybind11 pybind11-dev "
                 "python3-pytest python3-hypothesis, or give -DPython_EXECUTABLE=")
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
