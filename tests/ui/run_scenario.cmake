# Runs one window scenario: cmake -DPROGRAM=zardi-ticket -DSCENARIO=x.scn -DWORKDIR=dir
# [-DMODE=--qt] -P run_scenario.cmake
#
# The program starts in WORKDIR/run, emptied first. Its settings file is x.ini next to x.scn
# when there is one, else a file that does not exist, so every setting has its shipped default
# and nothing of the user's leaks in. What the folder x.files/ next to x.scn holds is copied into
# the start-up folder first (a remembered season, a marker file). The scenario's own expect
# lines decide; when x.out sits next to x.scn, the printed output must also match it exactly.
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
