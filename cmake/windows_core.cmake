# The Windows build: the core modules (text, season, settings, access, model, advice, report and
# the site's page parsers and addresses), the page source on WinHTTP, the window layer with the
# program's forms drawn by the system's own controls (win32view/) and the scenario runner, the
# window-free sub-commands (config and set-access-code on the settings file of this build's own
# INI reader and writer), all in one static zardi-ticket.exe, and the GoogleTest suites,
# cross-built with cmake/mingw-w64.cmake and run under Wine (scripts/windows-check.sh). Qt is not
# needed on Windows; what the Linux program takes from libcurl and libsodium comes from the
# system here: WinHTTP for the pages, CNG for the access code's hash.

# The program's icon is a resource (packaging/windows/).
enable_language(RC)

# The header-only libraries come from the build machine, each through a folder of its own that
# holds nothing else, so that no other header of the machine reaches the Windows build.
set(ZARDI_HOST_INCLUDE /usr/include CACHE PATH "where the machine's header-only libraries are")
set(host_headers ${CMAKE_BINARY_DIR}/host-headers)
foreach(lib nlohmann CLI)
  if(NOT EXISTS ${ZARDI_HOST_INCLUDE}/${lib})
    message(FATAL_ERROR "${ZARDI_HOST_INCLUDE}/${lib} is missing (scripts/install-deps.sh)")
  endif()
  file(MAKE_DIRECTORY ${host_headers}/${lib})
  file(CREATE_LINK ${ZARDI_HOST_INCLUDE}/${lib} ${host_headers}/${lib}/${lib} SYMBOLIC)
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${host_headers}/nlohmann)
add_library(CLI11::CLI11 INTERFACE IMPORTED)
set_target_properties(CLI11::CLI11 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${host_headers}/CLI)

add_subdirectory(src/text)
add_subdirectory(src/files)
add_subdirectory(src/season)
add_subdirectory(src/settings)
add_subdirectory(src/model)
add_subdirectory(src/advice)
add_subdirectory(src/report)
add_subdirectory(src/site)
add_subdirectory(src/access)
add_subdirectory(src/site/winhttp)
add_subdirectory(src/toolkit)
add_subdirectory(src/view)
add_subdirectory(src/ui)
add_subdirectory(src/scenario)
add_subdirectory(src/win32view)
add_subdirectory(src/scenario/win32)
add_subdirectory(src/cli)
# Before the program, which takes its icon from there.
add_subdirectory(packaging/windows)
add_subdirectory(src/app)

# GoogleTest from the packaged sources, built with the same compiler (it names its targets
# GTest::gtest, GTest::gmock, ... itself). Its own code is not held to this project's warnings.
set(ZARDI_GTEST_SOURCE /usr/src/googletest CACHE PATH "the GoogleTest sources (package googletest)")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${ZARDI_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
foreach(target gtest gtest_main gmock gmock_main)
  target_compile_options(${target} PRIVATE -w)
endforeach()

# A suite here is one Windows program, run whole under Wine; the list of them is written for
# the script that runs them. Test data is read through the drive under which Wine shows the
# machine's root folder.
set(ZARDI_WINE_ROOT_DRIVE "Z:" CACHE STRING "the drive under which Wine shows the root folder /")
# A SITE suite needs the demo sites that the check starts, and is run apart from the others.
set_property(GLOBAL PROPERTY ZARDI_WINDOWS_SUITES)
set_property(GLOBAL PROPERTY ZARDI_WINDOWS_SITE_SUITES)
function(zardi_test name)
  cmake_parse_arguments(T "SITE" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} zardi_test_support GTest::gtest GTest::gtest_main
                        GTest::gmock)
  set(data ${PROJECT_SOURCE_DIR}/tests/data)
  target_compile_definitions(${name} PRIVATE
    ZARDI_TEST_DATA="${ZARDI_WINE_ROOT_DRIVE}${data}")
  if(T_SITE)
    set_property(GLOBAL APPEND PROPERTY ZARDI_WINDOWS_SITE_SUITES "$<TARGET_FILE:${name}>")
  else()
    set_property(GLOBAL APPEND PROPERTY ZARDI_WINDOWS_SUITES "$<TARGET_FILE:${name}>")
  endif()
endfunction()

add_subdirectory(tests/support)
add_subdirectory(tests/text)
add_subdirectory(tests/files)
add_subdirectory(tests/season)
add_subdirectory(tests/settings)
add_subdirectory(tests/access)
add_subdirectory(tests/model)
add_subdirectory(tests/advice)
add_subdirectory(tests/report)
add_subdirectory(tests/site)
add_subdirectory(tests/site/winhttp)
add_subdirectory(tests/cli)
add_subdirectory(tests/toolkit)
add_subdirectory(tests/view)
add_subdirectory(tests/win32view)

get_property(suites GLOBAL PROPERTY ZARDI_WINDOWS_SUITES)
list(JOIN suites "\n" suite_lines)
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/windows-suites.txt CONTENT "${suite_lines}\n")
get_property(site_suites GLOBAL PROPERTY ZARDI_WINDOWS_SITE_SUITES)
list(JOIN site_suites "\n" site_suite_lines)
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/windows-site-suites.txt CONTENT "${site_suite_lines}\n")
