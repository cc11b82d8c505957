# Builds a test program with AddressSanitizer in a folder of its own (reading
# the data of the build that runs this) and runs the chosen tests of it. By
# default the characters' speech tests: the speech volume switches between
# archives while other characters speak. With RUN, builds the targets of
# TARGET (comma-separated) and runs the shell script RUN with the program, the
# data, a work folder and RUN_ARGS (comma-separated) instead.
#   cmake -DSOURCE=... -DBUILD=... -DDATA=... [-DTARGET=... -DFILTER=...] -P RunAsan.cmake
#   cmake -DSOURCE=... -DBUILD=... -DDATA=... -DTARGET=a,b -DRUN=script.sh -DRUN_ARGS=x,y -P RunAsan.cmake
cmake_policy(SET CMP0007 NEW)
if(NOT TARGET)
  set(TARGET test_casino_characters)
endif()
if(NOT FILTER)
  set(FILTER "Speech*:Seating*")
endif()
# No compiler cache: a machine may have one whose cache folder it cannot write.
set(launcher)
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BUILD} -G Ninja -DCMAKE_BUILD_TYPE=Debug ${launcher}
                        -DTAVLO_SANITIZE=address -DTAVLO_CHARACTER_DATA=${DATA} -DTAVLO_BUILD_BENCHMARKS=OFF
                OUTPUT_QUIET RESULT_VARIABLE configured)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "configuring the AddressSanitizer build failed")
endif()
string(REPLACE "," ";" targets "${TARGET}")
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target ${targets} -j6
                RESULT_VARIABLE built OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT built EQUAL 0)
  # The whole log is long and gets cut where it is shown: the failed steps
  # with what they printed, the end of the log and the free space say why.
  string(REPLACE ";" "," log "${log}")
  string(REPLACE "\n" ";" lines "${log}")
  set(failed)
  set(keep 0)
  foreach(line IN LISTS lines)
    if(line MATCHES "^FAILED:|rror|Killed|No space|fatal")
      set(keep 25)
    endif()
    if(keep GREATER 0)
      string(APPEND failed "${line}\n")
      math(EXPR keep "${keep} - 1")
    endif()
  endforeach()
  list(LENGTH lines count)
  math(EXPR first "${count} - 30")
  if(first LESS 0)
    set(first 0)
  endif()
  list(SUBLIST lines ${first} 30 tail)
  string(REPLACE ";" "\n" tail "${tail}")
  execute_process(COMMAND df -h ${BUILD} OUTPUT_VARIABLE space ERROR_QUIET)
  message(FATAL_ERROR "building ${TARGET} with AddressSanitizer failed.\n"
                      "Failed steps:\n${failed}\nEnd of the log:\n${tail}\nSpace:\n${space}")
endif()
if(RUN)
  string(REPLACE "," ";" run_args "${RUN_ARGS}")
  execute_process(COMMAND sh ${RUN} ${BUILD}/tavlo-casino ${DATA} ${BUILD}/sanitized_runs ${run_args}
                  WORKING_DIRECTORY ${BUILD} RESULT_VARIABLE ran)
  if(NOT ran EQUAL 0)
    message(FATAL_ERROR "${RUN} failed under AddressSanitizer")
  endif()
  return()
endif()
set(ENV{ASAN_OPTIONS} "detect_leaks=0:abort_on_error=1")
# Tests that find the data through TAVLO_DATA read this build's.
set(ENV{TAVLO_DATA} ${DATA})
execute_process(COMMAND ${BUILD}/tests/${TARGET} --gtest_filter=${FILTER}
                WORKING_DIRECTORY ${BUILD} RESULT_VARIABLE ran)
if(NOT ran EQUAL 0)
  message(FATAL_ERROR "${TARGET} ${FILTER} failed under AddressSanitizer")
endif()
