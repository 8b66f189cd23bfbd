# Two programs changing the settings file at once, and programs killed while they change it:
#   cmake -DPROGRAM=zardi-ticket -DWORKDIR=dir -P settings_race.cmake
# config and set-access-code race each other, each many times: every change each reported done is
# in the file at the end (each writer's last value). Then config is killed at random moments: the
# file is the old one or the new, and after one more change only it and its lock file are there.
foreach(var PROGRAM WORKDIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "settings_race.cmake needs -D${var}=...")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORKDIR}")
file(MAKE_DIRECTORY "${WORKDIR}/config")
set(settings "${WORKDIR}/config/zardi-ticket.ini")
file(WRITE "${settings}" "; the user's note\n[mine]\nk=v\n")
file(WRITE "${WORKDIR}/code.txt" "код-1234\n")
set(ENV{ZARDI_TICKET_SETTINGS} "${settings}")

# The writers run at once, as the two ends of a pipe; each stops at its first failure.
execute_process(
  COMMAND sh -c "i=0; while [ $i -lt 40 ]; do i=$((i+1)); \"$0\" config site/timeout $((100+i)) >/dev/null || exit 1; done" "${PROGRAM}"
  COMMAND sh -c "i=0; while [ $i -lt 40 ]; do i=$((i+1)); \"$0\" config developer/code c$((100+i)) >/dev/null || exit 1; \"$0\" set-access-code <\"$1\" >/dev/null || exit 1; done" "${PROGRAM}" "${WORKDIR}/code.txt"
  RESULTS_VARIABLE results ERROR_VARIABLE err TIMEOUT 120)
if(NOT results STREQUAL "0;0")
  message(FATAL_ERROR "a writer failed (${results}):\n${err}")
endif()
execute_process(COMMAND "${PROGRAM}" config OUTPUT_VARIABLE shown RESULT_VARIABLE rc)
foreach(line "site/timeout = 140" "developer/code = c140" "expert/code_hash = set")
  string(FIND "${shown}" "${line}\n" at)
  if(at LESS 0)
    message(FATAL_ERROR "a change was lost: no '${line}' in\n${shown}")
  endif()
endforeach()
file(READ "${settings}" bytes)
if(NOT bytes MATCHES "^; the user's note\n\\[mine\\]\nk=v\n")
  message(FATAL_ERROR "the user's lines did not stay:\n${bytes}")
endif()

# Killed at random moments of a change.
execute_process(
  COMMAND sh -c "i=0; while [ $i -lt 60 ]; do i=$((i+1)); \"$0\" config site/timeout $i >/dev/null 2>&1 & p=$!; t=0; while [ $t -lt $((i % 7 * 300)) ]; do t=$((t+1)); done; kill -9 $p 2>/dev/null; wait $p; done; exit 0" "${PROGRAM}"
  RESULT_VARIABLE rc TIMEOUT 120)
execute_process(COMMAND "${PROGRAM}" config site/timeout 77 RESULT_VARIABLE rc ERROR_VARIABLE err
                OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "config after the kills: exit ${rc}\n${err}")
endif()
file(GLOB left RELATIVE "${WORKDIR}/config" "${WORKDIR}/config/*")
list(SORT left)
if(NOT left STREQUAL "zardi-ticket.ini;zardi-ticket.ini.lock")
  message(FATAL_ERROR "left beside the settings: ${left}")
endif()
execute_process(COMMAND "${PROGRAM}" config OUTPUT_VARIABLE shown)
foreach(line "site/timeout = 77" "developer/code = c140" "expert/code_hash = set")
  string(FIND "${shown}" "${line}\n" at)
  if(at LESS 0)
    message(FATAL_ERROR "after the kills, no '${line}' in\n${shown}")
  endif()
endforeach()
