# Runs one window scenario: cmake -DPROGRAM=zardi-ticket -DSCENARIO=x.scn -DWORKDIR=dir
# [-DMODE=--qt] [-DDEMO_SITE=zardi-demo-site -DSITE_PAGES=dir] -P run_scenario.cmake
#
# The program starts in WORKDIR/run, emptied first. Its settings file is x.ini next to x.scn
# when there is one, else a file that does not exist, so every setting has its shipped default
# and nothing of the user's leaks in. What the folder x.files/ next to x.scn holds is copied into
# the start-up folder first (a remembered season, a marker file). The scenario's own expect
# lines decide; when x.out sits next to x.scn, the printed output must also match it exactly.
#
# A scenario with x.site next to it runs against the demo site: the site is started on a free
# port of 127.0.0.1 with the options that x.site holds (one line, maybe empty), "@SITE_ADDRESS@"
# in x.ini becomes its address, the port in the printed output is written "@PORT@", and the site
# is stopped when the program has ended. (The site is started through sh, so such scenarios run
# where sh and kill are.)
foreach(var PROGRAM SCENARIO WORKDIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run_scenario.cmake needs -D${var}=...")
  endif()
endforeach()

get_filename_component(dir "${SCENARIO}" DIRECTORY)
get_filename_component(name "${SCENARIO}" NAME_WE)

file(REMOVE_RECURSE "${WORKDIR}")
file(MAKE_DIRECTORY "${WORKDIR}/run")
if(EXISTS "${dir}/${name}.ini")
  file(COPY "${dir}/${name}.ini" DESTINATION "${WORKDIR}")
  file(RENAME "${WORKDIR}/${name}.ini" "${WORKDIR}/settings.ini")
endif()
set(ENV{ZARDI_TICKET_SETTINGS} "${WORKDIR}/settings.ini")

set(site_pid "")
if(EXISTS "${dir}/${name}.site")
  foreach(var DEMO_SITE SITE_PAGES)
    if(NOT DEFINED ${var})
      message(FATAL_ERROR "${name}.site: run_scenario.cmake needs -D${var}=...")
    endif()
  endforeach()
  file(READ "${dir}/${name}.site" site_options)
  string(STRIP "${site_options}" site_options)
  separate_arguments(site_options UNIX_COMMAND "${site_options}")
  # In the background, its output in a file, so that this script does not wait for it; it stops
  # by itself after a while should nothing stop it.
  execute_process(
    COMMAND sh -c "\"$0\" \"$@\" >\"${WORKDIR}/site.log\" 2>&1 </dev/null & echo $!"
            "${DEMO_SITE}" --pages "${SITE_PAGES}" --port-file "${WORKDIR}/site.port"
            --lifetime 600 ${site_options}
    OUTPUT_VARIABLE site_pid OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE started)
  foreach(attempt RANGE 200)
    if(EXISTS "${WORKDIR}/site.port")
      break()
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.05)
  endforeach()
  if(NOT started STREQUAL "0" OR NOT EXISTS "${WORKDIR}/site.port")
    if(site_pid)
      execute_process(COMMAND kill ${site_pid})
    endif()
    file(READ "${WORKDIR}/site.log" site_log)
    message(FATAL_ERROR "the demo site did not start\n${site_log}")
  endif()
  file(READ "${WORKDIR}/site.port" site_port)
  if(EXISTS "${WORKDIR}/settings.ini")
    file(READ "${WORKDIR}/settings.ini" ini)
    string(REPLACE "@SITE_ADDRESS@" "http://127.0.0.1:${site_port}" ini "${ini}")
    file(WRITE "${WORKDIR}/settings.ini" "${ini}")
  endif()
endif()
# Qt keeps its runtime files in a folder of this run too, not in one shared under /tmp.
file(MAKE_DIRECTORY "${WORKDIR}/runtime")
file(CHMOD "${WORKDIR}/runtime" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(ENV{XDG_RUNTIME_DIR} "${WORKDIR}/runtime")
if(IS_DIRECTORY "${dir}/${name}.files")
  file(GLOB fixtures LIST_DIRECTORIES true "${dir}/${name}.files/*")
  if(fixtures)
    file(COPY ${fixtures} DESTINATION "${WORKDIR}/run")
  endif()
endif()

execute_process(
  COMMAND "${PROGRAM}" script ${MODE} "${SCENARIO}"
  WORKING_DIRECTORY "${WORKDIR}/run"
  RESULT_VARIABLE rc
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)

if(site_pid)
  execute_process(COMMAND kill ${site_pid})
  string(REPLACE "127.0.0.1:${site_port}" "127.0.0.1:@PORT@" out "${out}")
  string(REPLACE "127.0.0.1:${site_port}" "127.0.0.1:@PORT@" err "${err}")
endif()

if(NOT rc STREQUAL "0")
  message(FATAL_ERROR "exit ${rc}\n${err}\n--- printed:\n${out}")
endif()

set(expected_file "${dir}/${name}.out")
if(EXISTS "${expected_file}")
  file(READ "${expected_file}" expected)
  if(NOT out STREQUAL expected)
    file(WRITE "${WORKDIR}/printed.out" "${out}")
    message(FATAL_ERROR "printed output differs from ${expected_file}\n"
                        "--- expected:\n${expected}--- printed (${WORKDIR}/printed.out):\n${out}")
  endif()
endif()
if(NOT err STREQUAL "")
  message("${err}")
endif()
