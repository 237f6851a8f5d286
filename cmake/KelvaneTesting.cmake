# Helpers for registering tests with CTest.

# kelvane_gtest(<name> SOURCES ... LIBS ...): a GoogleTest executable whose
# cases are discovered one by one.
function(kelvane_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest_main GTest::gmock Kelvane::Warnings)
  gtest_discover_tests(${name} PROPERTIES ENVIRONMENT "LC_ALL=C" DISCOVERY_TIMEOUT 30)
endfunction()

# kelvane_qtest(<name> SOURCES ... LIBS ...): a Qt Test executable run on the
# offscreen platform, so no display is needed.
function(kelvane_qtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test Kelvane::Warnings)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
