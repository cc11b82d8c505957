# Runs one end-to-end script headless in a fresh work folder, then checks that
# every screenshot it saved is a 640x480 PNG.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/home)
set(ENV{TAVLO_HOME} ${WORK}/home)
# A script may bring its settings: NAME.ini beside NAME.tvs becomes quarro4.ini.
get_filename_component(dir ${SCRIPT} DIRECTORY)
get_filename_component(name ${SCRIPT} NAME_WE)
if(EXISTS ${dir}/${name}.ini)
  configure_file(${dir}/${name}.ini ${WORK}/home/quarro4.ini COPYONLY)
endif()
set(ENV{TAVLO_DATA} ${DATA})
execute_process(COMMAND ${EXE} --headless --script ${SCRIPT}
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${SCRIPT}: the program exited with ${rc}")
endif()
# A script may go on after a restart: NAME.restart runs next in the same folder,
# so what the first run saved is what the second finds.
if(EXISTS ${dir}/${name}.restart)
  execute_process(COMMAND ${EXE} --headless --script ${dir}/${name}.restart
                  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${dir}/${name}.restart: the program exited with ${rc}")
  endif()
endif()
file(GLOB shots ${WORK}/*.png)
foreach(shot ${shots})
  file(READ ${shot} header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 0 16 magic)
  string(SUBSTRING "${header}" 32 16 size)
  if(NOT magic STREQUAL "89504e470d0a1a0a")
    message(FATAL_ERROR "${shot} is not a PNG")
  endif()
  if(NOT size STREQUAL "00000280000001e0")
    message(FATAL_ERROR "${shot} is not 640x480 (IHDR size ${size})")
  endif()
endforeach()
