# quorlen_require_demo(<test target>): the tests that gtest_discover_tests finds in the
# target run after the fixture test demo_build has built the demo program folder
# (QUORLEN_DEMO_DIR). The discovered tests exist only when CTest reads the directory's
# test files, so their property is set by one more include file read after them.
function(quorlen_require_demo target)
  set(script "${CMAKE_CURRENT_BINARY_DIR}/${target}_requires_demo.cmake")
  file(WRITE "${script}"
    "if(${target}_TESTS)\n"
    "  set_tests_properties(\${${target}_TESTS} PROPERTIES FIXTURES_REQUIRED quorlen_demo)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${script}")
endfunction()
