# Starts the window program with no display named in its environment:
#   cmake -DPROGRAM=zardi-ticket -DWORKDIR=dir -P no_display.cmake
# It must say in one line on standard error what is missing and how to run it, print nothing
# else and exit 1, where Qt would abort with a page about its platform plugins.
foreach(var PROGRAM WORKDIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "no_display.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORKDIR}")
file(MAKE_DIRECTORY "${WORKDIR}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
          ZARDI_TICKET_SETTINGS=${WORKDIR}/settings.ini "${PROGRAM}"
  WORKING_DIRECTORY "${WORKDIR}"
  RESULT_VARIABLE rc
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  TIMEOUT 30)

string(REGEX MATCHALL "\n" breaks "${err}")
list(LENGTH breaks lines)
if(NOT rc STREQUAL "1" OR NOT out STREQUAL "" OR NOT lines EQUAL 1 OR
   NOT err MATCHES "DISPLAY" OR NOT err MATCHES "QT_QPA_PLATFORM=offscreen")
  message(FATAL_ERROR "exit ${rc}, ${lines} line(s) on standard error:\n${err}\n"
                      "--- standard output:\n${out}")
endif()
