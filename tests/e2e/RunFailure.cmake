# Runs the program headless where it must fail, and checks that it says why (on
# its message box, which the headless host prints, or on standard error) and exits
# non-zero. Without SCRIPT it runs over an empty data folder; with SCRIPT (and
# DATA) it runs that script over the built data. With EXPECT_FILE the run must
# also have left that file in its work folder.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/home ${WORK}/data)
set(ENV{TAVLO_HOME} ${WORK}/home)
set(args --headless)
if(DEFINED SCRIPT)
  set(ENV{TAVLO_DATA} ${DATA})
  list(APPEND args --script ${SCRIPT})
else()
  set(ENV{TAVLO_DATA} ${WORK}/data)
endif()
execute_process(COMMAND ${EXE} ${args} WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_VARIABLE out)
if(rc EQUAL 0)
  message(FATAL_ERROR "the program started although it should not have")
endif()
string(FIND "${err}" "${EXPECT}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "expected \"${EXPECT}\" in:\n${err}")
endif()
if(DEFINED EXPECT_FILE AND NOT EXISTS ${WORK}/${EXPECT_FILE})
  message(FATAL_ERROR "the run left no ${EXPECT_FILE} in ${WORK}")
endif()
