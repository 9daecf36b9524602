# Runs when ctest reads the test list (see tessera_test in tessera.cmake): asks a GoogleTest binary for its
# cases and registers them with ctest in groups, one process per group, so that a case does not pay the start
# of a sanitizer build with Qt of its own. A group is one test suite, a slice of at most TESSERA_GROUP_SIZE
# of its cases, or neighbouring small suites packed up to that size; ctest names it <binary>/<suite>,
# <binary>/<suite>#<slice> or <binary>/<first suite>..<last suite>, and a failing case is named in the
# group's output by GoogleTest.
#
# Inputs: TESSERA_TEST_BINARY, TESSERA_TEST_NAME, TESSERA_TEST_LIST_FILE (the cache of the generated
# ctest script), TESSERA_TEST_ENVIRONMENT, TESSERA_TEST_TIMEOUT, TESSERA_GROUP_SIZE.

function(tessera_quote out value)
    set(guard "=")
    while(value MATCHES "]${guard}]")
        string(APPEND guard "=")
    endwhile()
    set(${out} "[${guard}[${value}]${guard}]" PARENT_SCOPE)
endfunction()

# Appends one process to the script: named <binary>/<first> for one suite or slice, <binary>/<first>..<last>
# for a pack of suites.
macro(tessera_add_group first last filter)
    if("${first}" STREQUAL "${last}")
        set(group_name "${TESSERA_TEST_NAME}/${first}")
    else()
        set(group_name "${TESSERA_TEST_NAME}/${first}..${last}")
    endif()
    tessera_quote(quoted_name "${group_name}")
    tessera_quote(quoted_filter "--gtest_filter=${filter}")
    string(APPEND script "add_test(${quoted_name} ${binary} ${quoted_filter})\n")
    set(properties "WORKING_DIRECTORY ${workdir}")
    string(APPEND properties " TIMEOUT ${TESSERA_TEST_TIMEOUT} LABELS ${TESSERA_TEST_NAME}")
    string(APPEND properties " ENVIRONMENT ${environment}")
    if("${first}" MATCHES "^DISABLED_")
        string(APPEND properties " DISABLED TRUE")
    endif()
    string(APPEND script "set_tests_properties(${quoted_name} PROPERTIES ${properties})\n")
endmacro()

function(tessera_write_group_script)
    execute_process(
        COMMAND "${TESSERA_TEST_BINARY}" --gtest_list_tests
        WORKING_DIRECTORY "${TESSERA_TEST_WORKING_DIR}"
        OUTPUT_VARIABLE listing
        ERROR_VARIABLE errors
        RESULT_VARIABLE result
        TIMEOUT 300)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "Listing the cases of ${TESSERA_TEST_BINARY} failed (${result}):\n${errors}")
    endif()

    # The listing: "Suite." at the start of a line, then "  Case" lines; parameterised names carry a
    # "  # GetParam() = ..." comment after the name.
    string(REPLACE ";" "\\;" listing "${listing}")
    string(REPLACE "\n" ";" lines "${listing}")
    set(suites "")
    set(suite "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^([^ #][^ ]*)\\.$")
            set(suite "${CMAKE_MATCH_1}")
            list(APPEND suites "${suite}")
            set(cases_${suite} "")
        elseif(suite AND line MATCHES "^  ([^ #]+)")
            list(APPEND cases_${suite} "${CMAKE_MATCH_1}")
        endif()
    endforeach()

    tessera_quote(binary "${TESSERA_TEST_BINARY}")
    tessera_quote(workdir "${TESSERA_TEST_WORKING_DIR}")
    tessera_quote(environment "${TESSERA_TEST_ENVIRONMENT}")
    set(script "")
    # Suites smaller than a group share a process with their neighbours until it holds a group's worth:
    # the pack waiting to be written, its cases, and its first and last suite.
    set(pack_filter "")
    set(pack_count 0)
    set(pack_first "")
    set(pack_last "")
    foreach(suite IN LISTS suites)
        list(LENGTH cases_${suite} count)
        if(count EQUAL 0)
            continue()
        endif()
        if(count LESS TESSERA_GROUP_SIZE AND NOT suite MATCHES "^DISABLED_")
            math(EXPR total "${pack_count} + ${count}")
            if(pack_count GREATER 0 AND total GREATER TESSERA_GROUP_SIZE)
                tessera_add_group("${pack_first}" "${pack_last}" "${pack_filter}")
                set(pack_filter "")
                set(pack_count 0)
                set(pack_first "")
            endif()
            if(NOT pack_first)
                set(pack_first "${suite}")
            endif()
            set(pack_last "${suite}")
            string(APPEND pack_filter "${suite}.*:")
            math(EXPR pack_count "${pack_count} + ${count}")
            continue()
        endif()
        if(count LESS_EQUAL TESSERA_GROUP_SIZE)
            set(groups 1)
        else()
            math(EXPR groups "(${count} + ${TESSERA_GROUP_SIZE} - 1) / ${TESSERA_GROUP_SIZE}")
        endif()
        math(EXPR last_group "${groups} - 1")
        foreach(group RANGE 0 ${last_group})
            if(groups EQUAL 1)
                tessera_add_group("${suite}" "${suite}" "${suite}.*")
            else()
                math(EXPR number "${group} + 1")
                # The cases of a slice alternate through the suite, so that slow neighbours spread out.
                set(filter "")
                set(index 0)
                foreach(case IN LISTS cases_${suite})
                    math(EXPR slot "${index} % ${groups}")
                    if(slot EQUAL group)
                        string(APPEND filter "${suite}.${case}:")
                    endif()
                    math(EXPR index "${index} + 1")
                endforeach()
                tessera_add_group("${suite}#${number}" "${suite}#${number}" "${filter}")
            endif()
        endforeach()
    endforeach()
    if(pack_count GREATER 0)
        tessera_add_group("${pack_first}" "${pack_last}" "${pack_filter}")
    endif()
    file(WRITE "${TESSERA_TEST_LIST_FILE}" "${script}")
endfunction()
