# The tests' support, and what any folder with tests calls: each folder under tests/, and a plug-in's own.

if(GIZMOTRAY_TESTS)
    find_package(GTest REQUIRED)
    include(GoogleTest)
    enable_testing()

    add_library(TestSupport STATIC tests/support/HostTest.cpp)
    target_link_libraries(TestSupport PUBLIC Sample GTest::gmock GTest::gtest)
    precompile_common_headers(TestSupport <gmock/gmock.h> <gtest/gtest.h>)
endif()

# One program for each folder, named after it, from the sources that the folder lists. Without the tests, none.
function(add_test_program)
    if(NOT GIZMOTRAY_TESTS OR NOT ARGN)
        return()
    endif()
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
    add_executable(${folder}-tests ${ARGN})
    target_link_libraries(${folder}-tests PRIVATE TestSupport SanitizerOptions GTest::gtest_main)
    target_precompile_headers(${folder}-tests REUSE_FROM TestSupport)
    gtest_discover_tests(${folder}-tests TEST_PREFIX ${folder}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
