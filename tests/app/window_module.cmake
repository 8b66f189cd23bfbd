# The program loads only the window module of its own build, and refuses any other in one line:
#   cmake -DPROGRAM=zardi-ticket -DMODULE=zardi-ticket-window.so -DSTRIP=strip -DWORKDIR=dir
#         -P window_module.cmake
# The module as built and as a package strips it loads; one cut short anywhere (which the loader
# would map and die on with SIGBUS), one with a byte changed, and another library in its place
# are refused before they are loaded, with exit 1 and one line.
foreach(var PROGRAM MODULE STRIP WORKDIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "window_module.cmake needs -D${var}=...")
  endif()
endforeach()
set(failures)
file(REMOVE_RECURSE "${WORKDIR}")
file(MAKE_DIRECTORY "${WORKDIR}/bin")
file(COPY "${PROGRAM}" DESTINATION "${WORKDIR}/bin")
get_filename_component(name "${PROGRAM}" NAME)
get_filename_component(module_name "${MODULE}" NAME)
set(program "${WORKDIR}/bin/${name}")
set(module "${WORKDIR}/bin/${module_name}")
file(WRITE "${WORKDIR}/empty.scn" "")
set(ENV{ZARDI_TICKET_SETTINGS} "${WORKDIR}/settings.ini")
set(ENV{QT_QPA_PLATFORM} offscreen)

# try(NAME EXPECTED_ERR_REGEX): runs `script empty.scn` on the module in place.
function(try what expected)
  execute_process(COMMAND "${program}" script "${WORKDIR}/empty.scn" TIMEOUT 60
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(expected STREQUAL "")
    if(NOT rc EQUAL 0)
      set(failures "${failures}\n${what}: exit ${rc}\n${err}" PARENT_SCOPE)
    endif()
    return()
  endif()
  string(REGEX MATCHALL "\n" lines "${err}")
  list(LENGTH lines count)
  if(NOT rc EQUAL 1 OR NOT out STREQUAL "" OR NOT count EQUAL 1 OR
     NOT err MATCHES "^zardi-ticket: ${module} is not the window program of this build \\(${expected}\\); install zardi-ticket again\n$")
    set(failures "${failures}\n${what}: exit ${rc}\n${err}${out}" PARENT_SCOPE)
  endif()
endfunction()

configure_file("${MODULE}" "${module}" COPYONLY)
try("the module as built" "")
execute_process(COMMAND "${STRIP}" "${module}" RESULT_VARIABLE rc)
try("the module stripped" "")

file(SIZE "${MODULE}" size)
foreach(cut 0 1000 100000 700000 1400000)
  if(cut LESS size)
    execute_process(COMMAND sh -c "head -c ${cut} \"$0\" > \"$1\"" "${MODULE}" "${module}")
    if(cut LESS 64)
      try("cut at ${cut} bytes" "it is not a shared object of this system")
    else()
      try("cut at ${cut} bytes" "it is [0-9]+ bytes, (not the [0-9]+ its segments take|cut short in its headers)")
    endif()
  endif()
endforeach()

# One byte changed in its code, and another library in its place.
configure_file("${MODULE}" "${module}" COPYONLY)
execute_process(COMMAND sh -c "printf 'X' | dd of=\"$0\" bs=1 seek=300000 conv=notrunc 2>/dev/null" "${module}")
try("a byte changed" "its checksum differs")
execute_process(COMMAND sh -c "for l in /lib/x86_64-linux-gnu/libz.so.1 /usr/lib/x86_64-linux-gnu/libz.so.1 /lib64/libz.so.1; do [ -f \"$l\" ] && cp \"$l\" \"$0\" && exit 0; done; exit 1" "${module}" RESULT_VARIABLE rc)
if(rc EQUAL 0)
  try("another library" "its segments take [0-9]+ bytes, not [0-9]+")
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
