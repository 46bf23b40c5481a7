# One helper declares every GoogleTest executable, so all suites are built and registered alike.
#   flipwright_add_test(NAME name SOURCES a.cpp b.cpp LIBS lib1 lib2 [OWN_MAIN]
#                       [ENVIRONMENT VAR=value ...])
#   flipwright_add_test_run(NAME name SUITE suite ENVIRONMENT VAR=value ...)
# A suite links the shared test main (tests/support/test_main.cpp) unless it brings its own
# (OWN_MAIN), as one that must set up its toolkit before the tests run; either ends with
# support/suite_result.h's SuiteResult, so that a suite whose tests skipped themselves
# shows as skipped in ctest's summary. ENVIRONMENT is what the suite needs to run at all.
# flipwright_add_test_run runs a suite once more with further settings (the Qt suite on a
# screen of another scale): its environment, launcher and skip code stay the suite's.
# Shared test code lives in tests/support/ and is included as "support/...".

# Debian packages GoogleTest's libraries for the host only; a cross build compiles the
# sources of Debian's googletest package instead, once, into its own build folder.
if(FLIPWRIGHT_TESTS AND CMAKE_CROSSCOMPILING AND NOT TARGET GTest::gtest)
  set(FLIPWRIGHT_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources for cross builds")
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(${FLIPWRIGHT_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  if(WIN32)
    # See the header: GoogleTest's Notification without std::mutex.
    set(notification ${PROJECT_SOURCE_DIR}/cmake/cross/gtest_win32_notification.h)
    target_compile_definitions(gtest PRIVATE FLIPWRIGHT_GTEST_NOTIFICATION_DEFINITION)
    target_compile_options(gtest PUBLIC -include ${notification})
  endif()
endif()

# The exit status of a suite whose tests skipped themselves and none failed: ctest shows it
# as skipped. The suites' mains (support/suite_result.h) and the script tests take it from
# here.
set(FLIPWRIGHT_SKIPPED_SUITE 77)

# The one place a suite becomes a ctest test.
function(flipwright_register_test name suite)
  if(CMAKE_CROSSCOMPILING AND FLIPWRIGHT_TEST_LAUNCHER)
    # Through the script, the suite ends with its process, not with Wine's own programs
    # that it brought up.
    add_test(NAME ${name} COMMAND bash ${PROJECT_SOURCE_DIR}/tests/gui/win32/wine_suite.sh
                                  ${FLIPWRIGHT_TEST_LAUNCHER} $<TARGET_FILE:${suite}>)
  else()
    add_test(NAME ${name} COMMAND ${suite})
  endif()
  set(environment "FLIPWRIGHT_BIN_DIR=${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
  if(CMAKE_CROSSCOMPILING)
    # Wine names Windows files as Unix ones through the Unix locale: under the C locale of a
    # fresh machine or a container, it cannot make a file named in another script.
    list(APPEND environment "LANG=C.UTF-8" "LC_ALL=C.UTF-8")
  endif()
  get_target_property(own ${suite} FLIPWRIGHT_TEST_ENVIRONMENT)
  if(own)
    list(APPEND environment ${own})
  endif()
  list(APPEND environment ${ARGN})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" SKIP_RETURN_CODE
                                          ${FLIPWRIGHT_SKIPPED_SUITE})
endfunction()

function(flipwright_add_test)
  cmake_parse_arguments(T "OWN_MAIN" "NAME" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
  if(NOT TARGET GTest::gtest)
    find_package(GTest REQUIRED)
  endif()
  if(NOT TARGET flipwright_test_main)
    add_library(flipwright_test_main STATIC ${PROJECT_SOURCE_DIR}/tests/support/test_main.cpp)
    target_include_directories(flipwright_test_main PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(flipwright_test_main PRIVATE GTest::gtest flipwright_warnings)
    target_compile_definitions(flipwright_test_main
                               PRIVATE FLIPWRIGHT_SKIPPED_SUITE=${FLIPWRIGHT_SKIPPED_SUITE})
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest flipwright_warnings)
  target_compile_definitions(${T_NAME} PRIVATE FLIPWRIGHT_SKIPPED_SUITE=${FLIPWRIGHT_SKIPPED_SUITE})
  if(NOT T_OWN_MAIN)
    target_link_libraries(${T_NAME} PRIVATE flipwright_test_main)
  endif()
  target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  set_target_properties(${T_NAME} PROPERTIES FLIPWRIGHT_TEST_ENVIRONMENT "${T_ENVIRONMENT}")
  flipwright_register_test(${T_NAME} ${T_NAME})
endfunction()

function(flipwright_add_test_run)
  cmake_parse_arguments(T "" "NAME;SUITE" "ENVIRONMENT" ${ARGN})
  flipwright_register_test(${T_NAME} ${T_SUITE} ${T_ENVIRONMENT})
endfunction()
