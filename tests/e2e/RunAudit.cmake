# The missing-resource audit of one room script: runs the script headless with
# --report-missing and fails when the program asked for any resource the data
# build does not make (or for a font that fell back to font 2), listing them.
#
# With EXPECT set, the script instead runs over an empty archive (made with
# PRFTOOL) and must report EXPECT: the audit itself is checked that way.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/home)
set(ENV{TAVLO_HOME} ${WORK}/home)
get_filename_component(dir ${SCRIPT} DIRECTORY)
get_filename_component(name ${SCRIPT} NAME_WE)
if(EXISTS ${dir}/${name}.ini)
  configure_file(${dir}/${name}.ini ${WORK}/home/quarro4.ini COPYONLY)
endif()
if(DEFINED EXPECT)
  file(MAKE_DIRECTORY ${WORK}/data)
  execute_process(COMMAND ${PRFTOOL} create ${WORK}/data/quarro4.prf RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cannot make an empty archive")
  endif()
  set(DATA ${WORK}/data)
endif()
set(ENV{TAVLO_DATA} ${DATA})
set(report ${WORK}/missing.txt)
execute_process(COMMAND ${EXE} --headless --script ${SCRIPT} --report-missing ${report}
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${SCRIPT}: the program exited with ${rc}")
endif()
if(NOT EXISTS ${report})
  message(FATAL_ERROR "${SCRIPT}: the program wrote no report")
endif()
file(READ ${report} missing)
if(DEFINED EXPECT)
  string(FIND "${missing}" "${EXPECT}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${SCRIPT} over an empty archive: expected \"${EXPECT}\" in the report:\n${missing}")
  endif()
elseif(NOT missing STREQUAL "")
  message(FATAL_ERROR "${SCRIPT} asked for resources the data build does not make "
                      "(add them to the catalogue of the code that draws them):\n${missing}")
endif()
