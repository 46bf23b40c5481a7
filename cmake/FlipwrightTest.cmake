# One helper declares every GoogleTest executable, so all suites are built and registered alike.
#   flipwright_add_test(NAME name SOURCES a.cpp b.cpp LIBS lib1 lib2)
function(flipwright_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
  find_package(GTest REQUIRED)
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main
                                          flipwright_warnings)
  target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  if(CMAKE_CROSSCOMPILING AND FLIPWRIGHT_TEST_LAUNCHER)
    add_test(NAME ${T_NAME} COMMAND ${FLIPWRIGHT_TEST_LAUNCHER} $<TARGET_FILE:${T_NAME}>)
  else()
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  endif()
  set_tests_properties(${T_NAME} PROPERTIES ENVIRONMENT
                       "FLIPWRIGHT_BIN_DIR=${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
endfunction()
