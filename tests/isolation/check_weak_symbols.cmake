# Fails when a symbol of vague linkage (an inline function's or a template's
# instance: weak or unique) is defined by objects of more than one instruction set.
# The linker keeps one copy of such a symbol for the whole library, picked by link
# order, so code compiled with one instruction set could end up running another's
# copy. OBJECTS is the kernel objects joined with '|'; an object in a folder named
# in ISOLATED (joined with '|') belongs to that instruction set, every other one to
# the baseline. NM lists their symbols. Meaningful without optimisation, where no
# instance is inlined away.
cmake_policy(VERSION 3.25)
string(REPLACE "|" ";" objects "${OBJECTS}")
string(REPLACE "|" ";" isolated "${ISOLATED}")
set(classes baseline ${isolated})
foreach(class IN LISTS classes)
  set(weak_${class} "")
endforeach()

foreach(object IN LISTS objects)
  set(class baseline)
  foreach(folder IN LISTS isolated)
    if(object MATCHES "/kernels/${folder}/")
      set(class ${folder})
    endif()
  endforeach()
  execute_process(COMMAND ${NM} --defined-only --format=posix ${object}
                  OUTPUT_VARIABLE listing RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${NM} failed on ${object}")
  endif()
  string(REGEX MATCHALL "[^\n ]+ [WVu] " weak "${listing}")
  foreach(entry IN LISTS weak)
    string(REGEX REPLACE " [WVu] $" "" symbol "${entry}")
    list(APPEND weak_${class} "${symbol}")
  endforeach()
endforeach()

set(shared "")
foreach(class IN LISTS classes)
  list(REMOVE_DUPLICATES weak_${class})
  foreach(other IN LISTS classes)
    if(other STRLESS class)
      foreach(symbol IN LISTS weak_${class})
        if(symbol IN_LIST weak_${other})
          list(APPEND shared "${symbol} (${other} and ${class})")
        endif()
      endforeach()
    endif()
  endforeach()
endforeach()

list(LENGTH objects count)
if(shared)
  list(LENGTH shared shared_count)
  list(JOIN shared "\n  " listed)
  message(FATAL_ERROR "${shared_count} weak symbols are defined under more than one instruction set:\n  ${listed}")
endif()
message(STATUS "${count} kernel objects: no weak symbol defined under more than one of ${classes}")
