# prftool refuses what is not a regular file, at once: an archive or a file to
# add that is a named pipe or a folder gets a message and exit code 1, never an
# open that waits for a writer. A sound add to a new archive still works.
# Run with -DEXE=<prftool> -DWORK=<a scratch folder>.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/folder)
execute_process(COMMAND mkfifo ${WORK}/pipe RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "mkfifo failed: ${rc}")
endif()
file(WRITE ${WORK}/payload.txt "payload")
execute_process(COMMAND ${EXE} create ${WORK}/good.prf RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "prftool create: exit ${rc}")
endif()

set(cases
  # arguments (| separated) | what the message names
  "add|@pipe|TEX|1|@payload.txt|@pipe"
  "add-data|@pipe|TEX|1|hello|@pipe"
  "add|@folder|TEX|1|@payload.txt|@folder"
  "add-data|@folder|TEX|1|hello|@folder"
  "add|@good.prf|TEX|1|@pipe|@good.prf"
  "add|@good.prf|TEX|1|@folder|@good.prf"
  "delete|@pipe|TEX|1|@pipe"
  "list|@pipe|@pipe")
foreach(c ${cases})
  string(REPLACE "@" "${WORK}/" c "${c}")
  string(REPLACE "|" ";" args "${c}")
  list(POP_BACK args named)
  # The deadline catches an open that blocks; a refusal takes milliseconds.
  execute_process(COMMAND ${EXE} ${args} RESULT_VARIABLE rc ERROR_VARIABLE err TIMEOUT 60)
  if(rc MATCHES "timeout|Timeout|terminated")
    message(FATAL_ERROR "prftool ${c}: blocked (${rc})")
  endif()
  if(NOT rc EQUAL 1)
    message(FATAL_ERROR "prftool ${c}: exit ${rc}, expected 1 (${err})")
  endif()
  string(FIND "${err}" "${named}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "prftool ${c}: the message \"${err}\" does not name ${named}")
  endif()
endforeach()

execute_process(COMMAND ${EXE} add-data ${WORK}/new.prf TEX 5 hello RESULT_VARIABLE rc ERROR_VARIABLE err TIMEOUT 60)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "prftool add-data to a new archive: exit ${rc} (${err})")
endif()
execute_process(COMMAND ${EXE} add ${WORK}/new.prf TEX 6 ${WORK}/payload.txt RESULT_VARIABLE rc ERROR_VARIABLE err
                TIMEOUT 60)
execute_process(COMMAND ${EXE} list ${WORK}/new.prf OUTPUT_VARIABLE listed TIMEOUT 60)
if(NOT rc EQUAL 0 OR NOT listed MATCHES "2 entries")
  message(FATAL_ERROR "prftool add to an archive: exit ${rc} (${err}), listed:\n${listed}")
endif()
