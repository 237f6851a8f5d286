# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers for registering tests with CTest.

# Every test program points the user's folders into a temporary folder of its
# own before it starts (tests/support/testhome.cpp).
set(KELVANE_TEST_HOME ${CMAKE_SOURCE_DIR}/tests/support/testhome.cpp)

# kelvane_gtest(<name> SOURCES ... LIBS ...): a GoogleTest executable whose
# cases are discovered one by one.
function(kelvane_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES} ${KELVANE_TEST_HOME})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest_main GTest::gmock Kelvane::Warnings)
  gtest_discover_tests(${name} PROPERTIES ENVIRONMENT "LC_ALL=C" DISCOVERY_TIMEOUT 30)
endfunction()

# kelvane_qtest(<name> SOURCES ... LIBS ...): a Qt Test executable run on the
# offscreen platform, so no display is needed.
function(kelvane_qtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES} ${KELVANE_TEST_HOME})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test Kelvane::Warnings)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# kelvane_unprivileged_test(<name> <target> [args...]): runs an existing test
# executable once more as an ordinary user when the tests run as root (as in
# CI), so checks that file permissions cannot make for root (read-only folders,
# unreadable files) still run instead of being skipped.
function(kelvane_unprivileged_test name target)
  add_test(NAME ${name}
           COMMAND ${CMAKE_SOURCE_DIR}/scripts/run-unprivileged $<TARGET_FILE:${target}> ${ARGN})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C")
endfunction()
