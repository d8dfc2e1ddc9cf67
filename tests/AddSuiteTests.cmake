# Run after a test program is built (cmake -P): lists its tests and writes CTEST_FILE, which registers
# one CTest test per GoogleTest suite (the program run with --gtest_filter=Suite.*). One process per
# suite instead of one per test case saves most of the start-up cost (the program loads every library,
# and under the sanitizers that is slow), and the runs still spread over ctest -j. A failing suite
# shows GoogleTest's own output, which names each failed case.
#
# Inputs: TEST_EXECUTABLE, CTEST_FILE, WORKING_DIRECTORY, TIMEOUT (seconds for listing).

execute_process(
    COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
    WORKING_DIRECTORY "${WORKING_DIRECTORY}"
    TIMEOUT ${TIMEOUT}
    OUTPUT_VARIABLE listing
    ERROR_VARIABLE errors
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    file(REMOVE "${CTEST_FILE}")
    message(FATAL_ERROR "Listing the tests of ${TEST_EXECUTABLE} failed (${result}):\n${listing}\n${errors}")
endif()

# The listing: "Suite." at the start of a line, then "  Case" lines; parameterised and typed tests
# add "  # GetParam() = ..." comments, which may contain anything, so only the start of a line counts.
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites "")
set(suite "")
foreach(line IN LISTS lines)
    if(line MATCHES "^([^ #][^ ]*)\\.( |$)")
        set(suite "${CMAKE_MATCH_1}")
        list(APPEND suites "${suite}")
        set(cases_${suite} 0)
    elseif(line MATCHES "^  [^ ]" AND suite)
        math(EXPR cases_${suite} "${cases_${suite}} + 1")
    endif()
endforeach()

set(script "")
foreach(suite IN LISTS suites)
    # A bracket argument keeps the name as it is; ctest -R matches the suite name.
    string(APPEND script
        "add_test([==[${suite}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${suite}.*]==])\n"
        "set_tests_properties([==[${suite}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKING_DIRECTORY}]==]"
        # Bigger suites first, so that the last few processes are not the long ones.
        " COST ${cases_${suite}}")
    if(suite MATCHES "^DISABLED_")
        string(APPEND script " DISABLED TRUE")
    endif()
    string(APPEND script ")\n")
endforeach()
file(WRITE "${CTEST_FILE}" "${script}")
