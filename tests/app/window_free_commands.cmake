# The window-free commands, config and set-access-code among them, start without Qt and without
# the window module:
#   cmake -DPROGRAM=zardi-ticket -DWORKDIR=dir -DSAMPLE=a.kom -DPAGE=base.htm -DMODULE_DIR=../lib/x
#         -P window_free_commands.cmake
# Each runs under LD_DEBUG=libs, where the dynamic loader names every library it loads: none
# may be Qt's or the window module. A copy of the program alone in a folder of its own must
# answer each the same, byte for byte and with the same exit code, and say in one line where
# the window program is missing when one of its commands or the window is asked for.
foreach(var PROGRAM WORKDIR SAMPLE PAGE MODULE_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "window_free_commands.cmake needs -D${var}=...")
  endif()
endforeach()
set(failures)
macro(fail text)
  list(APPEND failures "${text}")
endmacro()

file(REMOVE_RECURSE "${WORKDIR}")
file(MAKE_DIRECTORY "${WORKDIR}/alone/bin" "${WORKDIR}/run")
file(COPY "${PROGRAM}" DESTINATION "${WORKDIR}/alone/bin")
get_filename_component(name "${PROGRAM}" NAME)
set(alone "${WORKDIR}/alone/bin/${name}")
configure_file("${SAMPLE}" "${WORKDIR}/run/sample.kom" COPYONLY)
file(WRITE "${WORKDIR}/run/empty.scn" "")
file(WRITE "${WORKDIR}/run/code.txt" "код-1234\n")
set(environment ZARDI_TICKET_SETTINGS=${WORKDIR}/settings.ini QT_QPA_PLATFORM=offscreen
    LC_ALL=en_US.UTF-8)

# run(PREFIX PROGRAM ARGS...): PREFIX_rc, PREFIX_out, PREFIX_err and PREFIX_libs (what the
# loader said about libraries) in the caller's scope.
function(run prefix program)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${environment} LD_DEBUG=libs
            LD_DEBUG_OUTPUT=${WORKDIR}/loader "${program}" ${ARGN}
    WORKING_DIRECTORY "${WORKDIR}/run" TIMEOUT 60 INPUT_FILE "${WORKDIR}/run/code.txt"
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  file(GLOB logs "${WORKDIR}/loader.*")
  set(libs)
  foreach(log IN LISTS logs)
    file(READ "${log}" text)
    string(APPEND libs "${text}")
    file(REMOVE "${log}")
  endforeach()
  set(${prefix}_rc "${rc}" PARENT_SCOPE)
  set(${prefix}_out "${out}" PARENT_SCOPE)
  set(${prefix}_err "${err}" PARENT_SCOPE)
  set(${prefix}_libs "${libs}" PARENT_SCOPE)
endfunction()

set(commands
    "forecast|sample.kom"
    "forecast|sample.kom|--json"
    "report|sample.kom|-o|-"
    "advise|sample.kom|--match|2"
    "export|sample.kom"
    "parse|--kind|ClubBase|--side|1|--club|520|${PAGE}"
    "forecast|missing.kom"
    "advise|sample.kom|--match|99"
    "config"
    "config|site/timeout|45"
    "config|site/timeout|0"
    "set-access-code"
    "--help"
    "--version"
    "forecats|sample.kom")
foreach(command IN LISTS commands)
  string(REPLACE "|" ";" args "${command}")
  run(built "${PROGRAM}" ${args})
  run(lone "${alone}" ${args})
  if(NOT built_libs MATCHES "find library=libc\\.so")
    fail("${command}: LD_DEBUG=libs told nothing about the libraries loaded")
  endif()
  string(REGEX MATCHALL "libQt6[A-Za-z]*|zardi-ticket-window" loaded "${built_libs}")
  if(loaded)
    list(REMOVE_DUPLICATES loaded)
    string(REPLACE ";" ", " loaded "${loaded}")
    fail("${command}: loads ${loaded}")
  endif()
  if(NOT built_rc STREQUAL lone_rc OR NOT built_out STREQUAL lone_out OR
     NOT built_err STREQUAL lone_err)
    fail("${command}: without the window module exit ${lone_rc} (not ${built_rc}):\n"
         "${lone_err}${lone_out}")
  endif()
endforeach()

# The window program's own commands do load Qt, so the check above would have seen it.
run(window "${PROGRAM}" script empty.scn)
if(NOT window_rc EQUAL 0 OR NOT window_libs MATCHES "libQt6Widgets")
  fail("script empty.scn: exit ${window_rc}, Qt not loaded:\n${window_err}")
endif()

# Without the module: the window and its commands are refused in one line, exit 1.
get_filename_component(installed "${WORKDIR}/alone/bin/${MODULE_DIR}" ABSOLUTE)
foreach(command "" "sample.kom" "--data-folder" "script|empty.scn")
  string(REPLACE "|" ";" args "${command}")
  run(lone "${alone}" ${args})
  set(expected "zardi-ticket: the window program is not installed: ${installed}/zardi-ticket-window.so is missing\n")
  if(NOT lone_rc EQUAL 1 OR NOT lone_out STREQUAL "" OR NOT lone_err STREQUAL expected)
    fail("'${command}' without the window module: exit ${lone_rc}\n${lone_err}${lone_out}")
  endif()
endforeach()

if(failures)
  string(REPLACE ";" "\n" failures "${failures}")
  message(FATAL_ERROR "${failures}")
endif()
