# Installs the build into a fresh prefix and checks what a desktop needs from it:
#   cmake -DBUILD_DIR=build -DWORKDIR=dir -DVERSION=x.y.z -DICON_SIZES=16,32 -DSAMPLE=a.kom
#         -P install_tree.cmake
# The desktop entry is checked by desktop-file-validate and the season type by
# update-mime-database where they are installed. The program is started from the entry's Exec
# line and from a terminal; it must still be running after a few seconds (so it took the
# arguments and opened its window), and only the menu's start works in the data folder.
foreach(var BUILD_DIR WORKDIR VERSION SAMPLE)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "install_tree.cmake needs -D${var}=...")
  endif()
endforeach()
string(REPLACE "," ";" ICON_SIZES "${ICON_SIZES}")
set(failures)
macro(fail text)
  list(APPEND failures "${text}")
endmacro()

file(REMOVE_RECURSE "${WORKDIR}")
set(prefix "${WORKDIR}/prefix")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${prefix}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}):\n${out}${err}")
endif()

# --- the tree
set(expected
    bin/zardi-ticket
    share/applications/zardi-ticket.desktop
    share/icons/hicolor/scalable/apps/zardi-ticket.svg
    share/mime/packages/zardi-ticket.xml
    share/doc/zardi-ticket/README.md
    share/doc/zardi-ticket/docs/main-window.png)
foreach(size IN LISTS ICON_SIZES)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/zardi-ticket.png)
endforeach()
foreach(f IN LISTS expected)
  if(NOT EXISTS "${prefix}/${f}")
    fail("not installed: ${f}")
  endif()
endforeach()
# Every picture the guide shows is beside it.
file(READ "${prefix}/share/doc/zardi-ticket/README.md" readme)
# (A match may not hold a bracket: CMake's lists would join it to the next one.)
string(REGEX MATCHALL "\\(docs/[^)]+\\)" pictures "${readme}")
foreach(p IN LISTS pictures)
  string(REGEX REPLACE "^\\((.*)\\)$" "\\1" p "${p}")
  if(NOT EXISTS "${prefix}/share/doc/zardi-ticket/${p}")
    fail("the README shows ${p}, which is not installed beside it")
  endif()
endforeach()
foreach(size IN LISTS ICON_SIZES)
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  file(READ "${prefix}/share/icons/hicolor/${size}x${size}/apps/zardi-ticket.png" head
       LIMIT 24 HEX)
  string(SUBSTRING "${head}" 32 8 width)
  string(SUBSTRING "${head}" 40 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  if(NOT width EQUAL size OR NOT height EQUAL size)
    fail("the ${size}x${size} icon is ${width}x${height}")
  endif()
endforeach()

# --- the executable
execute_process(COMMAND "${prefix}/bin/zardi-ticket" --version
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "zardi-ticket ${VERSION}\n")
  fail("zardi-ticket --version: exit ${rc}, printed '${out}${err}'")
endif()

# --- the desktop entry
set(entry "${prefix}/share/applications/zardi-ticket.desktop")
find_program(VALIDATE desktop-file-validate)
if(VALIDATE)
  execute_process(COMMAND "${VALIDATE}" "${entry}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT "${out}${err}" STREQUAL "")
    fail("desktop-file-validate: exit ${rc}\n${out}${err}")
  endif()
else()
  message(STATUS "desktop-file-validate is not installed; the entry is not validated")
endif()
file(STRINGS "${entry}" lines)
set(exec)
set(icon)
set(mime)
foreach(line IN LISTS lines)
  if(line MATCHES "^Exec=(.*)$")
    set(exec "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^Icon=(.*)$")
    set(icon "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^MimeType=(.*)$")
    set(mime "${CMAKE_MATCH_1}")
  endif()
endforeach()
if(NOT EXISTS "${prefix}/share/icons/hicolor/scalable/apps/${icon}.svg")
  fail("the entry's icon '${icon}' is not in the hicolor theme")
endif()
if(NOT mime MATCHES "(^|;)application/x-zardi-season;")
  fail("the entry does not open season files: MimeType=${mime}")
endif()

# --- the season files' type, as the desktop's MIME database will know it
find_program(UPDATE_MIME update-mime-database)
if(UPDATE_MIME)
  file(COPY "${prefix}/share/mime/packages" DESTINATION "${WORKDIR}/mime")
  execute_process(COMMAND "${UPDATE_MIME}" "${WORKDIR}/mime"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT EXISTS "${WORKDIR}/mime/globs2")
    fail("update-mime-database: exit ${rc}\n${out}${err}")
  else()
    file(READ "${WORKDIR}/mime/globs2" globs)
    if(NOT globs MATCHES "application/x-zardi-season:\\*\\.kom")
      fail("the MIME database has no *.kom for application/x-zardi-season:\n${globs}")
    endif()
  endif()
else()
  message(STATUS "update-mime-database is not installed; the season type is not checked")
endif()

# --- starting the installed program
file(MAKE_DIRECTORY "${WORKDIR}/home" "${WORKDIR}/terminal" "${WORKDIR}/files")
configure_file("${SAMPLE}" "${WORKDIR}/files/season one.kom" COPYONLY)
set(season "${WORKDIR}/files/season one.kom")
set(environment
    "PATH=${prefix}/bin:$ENV{PATH}" "HOME=${WORKDIR}/home" "XDG_DATA_HOME=${WORKDIR}/data"
    "XDG_CONFIG_HOME=${WORKDIR}/config" "XDG_CACHE_HOME=${WORKDIR}/cache"
    "ZARDI_TICKET_SETTINGS=${WORKDIR}/settings.ini")

# Runs the command for a few seconds in `folder`: it must not have ended by then, nor said
# anything of its own (Qt's platform notes aside).
function(still_running name folder)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${environment} ${ARGN}
                  WORKING_DIRECTORY "${folder}" TIMEOUT 4
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc STREQUAL "Process terminated due to timeout" OR err MATCHES "zardi-ticket:")
    set(failures ${failures} "${name}: exit ${rc}\n${out}${err}" PARENT_SCOPE)
  endif()
endfunction()

# The menu: the Exec line with its field codes, %f a season file or nothing. The entry names the
# program without a path, for PATH to find it.
separate_arguments(exec_words UNIX_COMMAND "${exec}")
set(with_file)
set(without_file)
foreach(word IN LISTS exec_words)
  if(word STREQUAL "%f")
    list(APPEND with_file "${season}")
  elseif(NOT word MATCHES "^%[fFuUick]$")
    list(APPEND with_file "${word}")
    list(APPEND without_file "${word}")
  endif()
endforeach()
list(GET exec_words 0 program)
if(NOT program STREQUAL "zardi-ticket")
  fail("the entry starts '${program}', not zardi-ticket from PATH")
endif()
list(REMOVE_AT with_file 0)
list(REMOVE_AT without_file 0)
still_running("the menu" "${WORKDIR}/home" env QT_QPA_PLATFORM=offscreen
              "${prefix}/bin/zardi-ticket" ${without_file})
still_running("the menu with a season file" "${WORKDIR}/home" env QT_QPA_PLATFORM=offscreen
              "${prefix}/bin/zardi-ticket" ${with_file})
if(NOT IS_DIRECTORY "${WORKDIR}/data/zardi-ticket")
  fail("started from the menu, the program made no data folder ${WORKDIR}/data/zardi-ticket")
endif()
file(GLOB left "${WORKDIR}/home/*")
if(left)
  fail("started from the menu, the program left files in the home folder: ${left}")
endif()

# A terminal: a season file and Qt's own option, in the folder it is started in.
still_running("zardi-ticket -platform offscreen FILE.kom" "${WORKDIR}/terminal"
              "${prefix}/bin/zardi-ticket" -platform offscreen "${season}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${environment} QT_QPA_PLATFORM=offscreen
                        "${prefix}/bin/zardi-ticket" "${season}" "${season}"
                WORKING_DIRECTORY "${WORKDIR}/terminal" TIMEOUT 30
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 1 OR NOT err MATCHES "zardi-ticket: one season file at a time")
  fail("two season files: exit ${rc}\n${out}${err}")
endif()

if(failures)
  string(REPLACE ";" "\n" failures "${failures}")
  message(FATAL_ERROR "${failures}")
endif()
