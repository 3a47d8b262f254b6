# cmake -DMAP=program.map -P engine_copies.cmake: fails where the link the map describes kept a
# test object's copy of a function over an engine library's (cmake/kx.cmake, kx_engines_first).
execute_process(COMMAND awk -f ${CMAKE_CURRENT_LIST_DIR}/engine_copies.awk ${MAP}
                OUTPUT_VARIABLE found ERROR_VARIABLE error RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "The link map ${MAP} could not be read: ${error}")
endif()
if(found)
  message(FATAL_ERROR "The engines call the tests' own copies of these functions:\n${found}")
endif()
message(STATUS "${MAP}: the engines call their own copies")
