# An unknown option (and a --script without its file) must not start the game:
# the usage goes to standard error and the exit code is 2.
foreach(arg --bogus --version=2 frobnicate --script)
  execute_process(COMMAND ${EXE} ${arg} RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_VARIABLE out TIMEOUT 10)
  if(NOT rc EQUAL 2)
    message(FATAL_ERROR "${arg}: exit ${rc}, expected 2")
  endif()
  string(FIND "${err}" "usage: tavlo-casino" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${arg}: no usage on standard error:\n${err}")
  endif()
endforeach()
