# cmake -DBINARY=program "-DFLAGS=flags" -P shipped_code.cmake: fails where program holds code
# compiled with the flags, which the compiler records in each object (-frecord-gcc-switches) and
# the linker gathers into the program's .GCC.command.line section; the objects of the program's
# own libraries record nothing.
execute_process(COMMAND readelf --string-dump=.GCC.command.line ${BINARY}
                OUTPUT_VARIABLE dump ERROR_VARIABLE error RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "readelf could not read ${BINARY}: ${error}")
endif()
list(REMOVE_ITEM FLAGS -frecord-gcc-switches)
string(REPLACE "\n" ";" lines "${dump}")
foreach(line IN LISTS lines)
  foreach(flag IN LISTS FLAGS)
    if(" ${line} " MATCHES " ${flag} ")
      message(FATAL_ERROR "${BINARY} holds code compiled with ${flag}, as the tests' own code is: "
                          "its copies of inline functions may be the ones the engines call.\n${line}")
    endif()
  endforeach()
endforeach()
message(STATUS "${BINARY}: no code compiled as the tests' own code is")
