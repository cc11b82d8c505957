# Runs the program headless where it must refuse to start, and checks that it
# says why (on its message box, which the headless host prints) and exits non-zero.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/home ${WORK}/data)
set(ENV{TAVLO_HOME} ${WORK}/home)
set(ENV{TAVLO_DATA} ${WORK}/data)
execute_process(COMMAND ${EXE} --headless WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_VARIABLE out)
if(rc EQUAL 0)
  message(FATAL_ERROR "the program started although it should not have")
endif()
string(FIND "${err}" "${EXPECT}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "expected \"${EXPECT}\" in:\n${err}")
endif()
