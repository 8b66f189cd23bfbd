# Every command with its standard output on /dev/full, where each write fails as on a full disk:
#   cmake -DPROGRAM=zardi-ticket -DWORKDIR=dir -DSAMPLE=a.kom -DPAGE=base.htm -P full_output.cmake
# Each must exit 1 and say why in one line, never 0 as if its output had been written. The same
# commands with their output kept must exit 0, so that the failure is the output's.
foreach(var PROGRAM WORKDIR SAMPLE PAGE)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "full_output.cmake needs -D${var}=...")
  endif()
endforeach()
if(NOT EXISTS /dev/full)
  message(FATAL_ERROR "this system has no /dev/full")
endif()
file(REMOVE_RECURSE "${WORKDIR}")
file(MAKE_DIRECTORY "${WORKDIR}/run")
configure_file("${SAMPLE}" "${WORKDIR}/run/sample.kom" COPYONLY)
file(WRITE "${WORKDIR}/settings.ini" "[site]\naddress=http://127.0.0.1:9\n")
set(environment ZARDI_TICKET_SETTINGS=${WORKDIR}/settings.ini QT_QPA_PLATFORM=offscreen
    XDG_RUNTIME_DIR=${WORKDIR} LC_ALL=C.UTF-8)

set(failures)
set(commands
    "forecast|sample.kom"
    "forecast|sample.kom|--json"
    "advise|sample.kom"
    "advise|sample.kom|--json"
    "advise|sample.kom|--stadium"
    "parse|--kind|ClubBase|--side|1|--club|520|${PAGE}"
    "config"
    "config|site/timeout|15"
    "--help"
    "--version"
    "export|sample.kom"
    "export|sample.kom|-o|-"
    "report|sample.kom|-o|-")
foreach(command IN LISTS commands)
  string(REPLACE "|" ";" args "${command}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${environment} "${PROGRAM}" ${args}
    WORKING_DIRECTORY "${WORKDIR}/run" TIMEOUT 60
    RESULT_VARIABLE kept_rc OUTPUT_VARIABLE kept_out ERROR_VARIABLE kept_err)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${environment} "${PROGRAM}" ${args}
    WORKING_DIRECTORY "${WORKDIR}/run" TIMEOUT 60
    OUTPUT_FILE /dev/full RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT kept_rc EQUAL 0 OR kept_out STREQUAL "")
    list(APPEND failures "${command}: exit ${kept_rc} with its output kept\n${kept_err}")
  elseif(NOT rc EQUAL 1 OR
         NOT err STREQUAL "zardi-ticket: cannot write the output: No space left on device\n")
    list(APPEND failures "${command} > /dev/full: exit ${rc}\n${err}")
  endif()
endforeach()

if(failures)
  string(REPLACE ";" "\n" failures "${failures}")
  message(FATAL_ERROR "${failures}")
endif()
