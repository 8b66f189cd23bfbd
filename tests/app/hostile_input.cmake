# The program itself against input that used to hang it or eat its memory:
#   cmake -DPROGRAM=zardi-ticket -DWORKDIR=dir -P hostile_input.cmake
# A settings file that is a FIFO, or far too large, gives the shipped settings with one line on
# standard error, for config, script and the window program alike; set-access-code reading an
# endless standard input refuses it at once. Each run has a time-out, so a hang fails the test.
foreach(var PROGRAM WORKDIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "hostile_input.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORKDIR}")
file(MAKE_DIRECTORY "${WORKDIR}")
execute_process(COMMAND mkfifo "${WORKDIR}/fifo.ini" RESULT_VARIABLE made)
if(NOT made STREQUAL "0")
  message(FATAL_ERROR "mkfifo failed: ${made}")
endif()
# 300 KiB of one long value: far over the limit, small enough for the test folder.
string(REPEAT "x" 307200 fill)
file(WRITE "${WORKDIR}/big.ini" "[site]\ntimeout=77\n[padding]\nfill=${fill}\n")
file(WRITE "${WORKDIR}/empty.scn" "print Edit42.Text\n")

set(failures "")
# run(NAME SETTINGS INPUT ARGS...): the program with ZARDI_TICKET_SETTINGS=SETTINGS and standard
# input from INPUT; sets rc, out, err.
macro(run name settings input)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ZARDI_TICKET_SETTINGS=${settings}
            "${PROGRAM}" ${ARGN}
    WORKING_DIRECTORY "${WORKDIR}"
    INPUT_FILE "${input}"
    RESULT_VARIABLE rc
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err
    TIMEOUT 20)
  string(REGEX MATCHALL "\n" breaks "${err}")
  list(LENGTH breaks lines)
endmacro()

foreach(settings fifo.ini big.ini)
  if(settings STREQUAL "fifo.ini")
    set(says "is not a regular file; the shipped settings are used")
  else()
    set(says "is larger than 64 KiB; the shipped settings are used")
  endif()
  foreach(command config script)
    if(command STREQUAL "script")
      run("${command} ${settings}" "${WORKDIR}/${settings}" /dev/null script empty.scn)
    else()
      run("${command} ${settings}" "${WORKDIR}/${settings}" /dev/null config)
    endif()
    if(NOT rc STREQUAL "0" OR NOT lines EQUAL 1 OR NOT err MATCHES "${says}")
      string(APPEND failures "${command} with ${settings}: exit ${rc}, ${lines} line(s):\n${err}\n")
    elseif(command STREQUAL "config" AND NOT out MATCHES "site/timeout = 30\n")
      string(APPEND failures "config with ${settings} shows other than the defaults:\n${out}\n")
    endif()
  endforeach()
endforeach()

string(TIMESTAMP before "%s")
run("set-access-code" "${WORKDIR}/code.ini" /dev/zero set-access-code)
string(TIMESTAMP after "%s")
math(EXPR seconds "${after} - ${before}")
if(NOT rc STREQUAL "1" OR NOT lines EQUAL 1 OR NOT err MATCHES "longer than 256 bytes" OR
   seconds GREATER 5)
  string(APPEND failures "set-access-code < /dev/zero: exit ${rc} after ${seconds} s:\n${err}\n")
endif()
if(EXISTS "${WORKDIR}/code.ini")
  string(APPEND failures "set-access-code < /dev/zero wrote the settings file\n")
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
