# Run after a test program is built (cmake -P): lists its tests and writes
# the ctest file that runs them, a test suite per process, or in groups of
# at most GROUP_SIZE tests of a suite named in SPLIT_SUITES. A process costs
# seconds to start a window and the graphics driver and to check for leaks
# at its exit, under the sanitizers, so most tests share one; the suites
# whose tests each take long are split so that they still run side by side.
#
# Each process runs through LAUNCHER when one is given: a command that runs
# the rest of its arguments.
#
# Variables: PROGRAM, RUN_DIR, CTEST_FILE, COST, TIMEOUT, SPLIT_SUITES (the
# suite names, prefix included, separated by "|"), GROUP_SIZE, LAUNCHER.

execute_process(COMMAND "${PROGRAM}" --gtest_list_tests
    WORKING_DIRECTORY "${RUN_DIR}" TIMEOUT 60
    RESULT_VARIABLE result OUTPUT_VARIABLE listing ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    file(WRITE "${CTEST_FILE}" "add_test([=[${PROGRAM}-listing]=] \"${CMAKE_COMMAND}\" -E false)\n")
    message(FATAL_ERROR "Could not list the tests of ${PROGRAM}:\n${listing}\n${errors}")
endif()

string(REPLACE "|" ";" SPLIT_SUITES "${SPLIT_SUITES}")
set(launcher "")
if(LAUNCHER)
    set(launcher "[=[${LAUNCHER}]=] ")
endif()
set(script "")
set(suite "")
set(members "")

# Adds one ctest entry for the tests of the suite in members, named after
# the suite, or after the suite and its first test's index when split.
function(add_entry suite members index)
    list(LENGTH members count)
    list(FIND SPLIT_SUITES "${suite}" split)
    if(split EQUAL -1)
        set(name "${suite}")
        set(filter "${suite}.*")
    else()
        set(name "${suite}#${index}")
        list(TRANSFORM members PREPEND "${suite}.")
        string(REPLACE ";" ":" filter "${members}")
    endif()
    string(APPEND script
        "add_test([=[${name}]=] ${launcher}[=[${PROGRAM}]=] [=[--gtest_filter=${filter}]=])\n"
        "set_tests_properties([=[${name}]=] PROPERTIES WORKING_DIRECTORY [=[${RUN_DIR}]=]"
        " TIMEOUT ${TIMEOUT} COST ${COST})\n")
    set(script "${script}" PARENT_SCOPE)
endfunction()

# Adds the suite's entries: the whole suite, or groups of GROUP_SIZE tests.
function(add_suite suite members)
    if(suite STREQUAL "")
        return()
    endif()
    list(FIND SPLIT_SUITES "${suite}" split)
    list(LENGTH members count)
    if(split EQUAL -1)
        add_entry("${suite}" "${members}" 0)
    else()
        math(EXPR last "${count} - 1")
        foreach(first RANGE 0 ${last} ${GROUP_SIZE})
            math(EXPR end "${first} + ${GROUP_SIZE}")
            if(end GREATER count)
                set(end ${count})
            endif()
            set(group "")
            math(EXPR groupLast "${end} - 1")
            foreach(i RANGE ${first} ${groupLast})
                list(GET members ${i} member)
                list(APPEND group "${member}")
            endforeach()
            add_entry("${suite}" "${group}" ${first})
        endforeach()
    endif()
    set(script "${script}" PARENT_SCOPE)
endfunction()

string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
    # A test line is indented, a suite line is not; either may end with a
    # comment naming its parameter.
    string(REGEX REPLACE " *#.*" "" line "${line}")
    if(line MATCHES "^  ([^ ]+)$")
        list(APPEND members "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^([^ ]+)\\.$")
        add_suite("${suite}" "${members}")
        set(suite "${CMAKE_MATCH_1}")
        set(members "")
    endif()
endforeach()
add_suite("${suite}" "${members}")

file(WRITE "${CTEST_FILE}" "${script}")
