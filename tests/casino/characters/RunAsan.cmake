# Builds a test program with AddressSanitizer in a folder of its own (reading
# the data of the build that runs this) and runs the chosen tests of it. By
# default the characters' speech tests: the speech volume switches between
# archives while other characters speak.
#   cmake -DSOURCE=... -DBUILD=... -DDATA=... [-DTARGET=... -DFILTER=...] -P RunAsan.cmake
if(NOT TARGET)
  set(TARGET test_casino_characters)
endif()
if(NOT FILTER)
  set(FILTER "Speech*:Seating*")
endif()
find_program(CCACHE ccache)
set(launcher)
if(CCACHE)
  set(launcher -DCMAKE_CXX_COMPILER_LAUNCHER=${CCACHE} -DCMAKE_C_COMPILER_LAUNCHER=${CCACHE})
endif()
set(flags "-fsanitize=address -fno-omit-frame-pointer")
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BUILD} -G Ninja -DCMAKE_BUILD_TYPE=Debug ${launcher}
                        "-DCMAKE_CXX_FLAGS=${flags}" "-DCMAKE_C_FLAGS=${flags}"
                        "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address" -DTAVLO_CHARACTER_DATA=${DATA}
                        -DTAVLO_BUILD_BENCHMARKS=OFF
                OUTPUT_QUIET RESULT_VARIABLE configured)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "configuring the AddressSanitizer build failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target ${TARGET} -j6
                RESULT_VARIABLE built OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT built EQUAL 0)
  message(FATAL_ERROR "building ${TARGET} with AddressSanitizer failed:\n${log}")
endif()
set(ENV{ASAN_OPTIONS} "detect_leaks=0:abort_on_error=1")
# Tests that find the data through TAVLO_DATA read this build's.
set(ENV{TAVLO_DATA} ${DATA})
execute_process(COMMAND ${BUILD}/tests/${TARGET} --gtest_filter=${FILTER}
                WORKING_DIRECTORY ${BUILD} RESULT_VARIABLE ran)
if(NOT ran EQUAL 0)
  message(FATAL_ERROR "${TARGET} ${FILTER} failed under AddressSanitizer")
endif()
