# Warnings of every target of ours; the test build treats them as errors.
set(TESSERA_WARNINGS -Wall -Wextra -Wno-unused-parameter)
if(TESSERA_WARNINGS_AS_ERRORS)
    list(APPEND TESSERA_WARNINGS -Werror)
endif()

# A folder that holds no code yet has no library; those who link it skip it until it does.
function(tessera_existing_libs out)
    set(result)
    foreach(lib IN LISTS ARGN)
        if(lib MATCHES "^tessera_" AND NOT TARGET ${lib})
            continue()
        endif()
        list(APPEND result ${lib})
    endforeach()
    set(${out} ${result} PARENT_SCOPE)
endfunction()

# tessera_library(<target> [DIRS dir...] [LIBS ...])
# Builds one library from the .cpp and .h files directly in each of DIRS (relative to the calling folder;
# the calling folder itself when none), never from their subfolders: a forms/ or window/ subfolder is a
# library of its own. New files are picked up at the next build (CONFIGURE_DEPENDS).
function(tessera_library target)
    cmake_parse_arguments(ARG "" "" "DIRS;LIBS" ${ARGN})
    if(NOT ARG_DIRS)
        set(ARG_DIRS ".")
    endif()
    set(sources)
    foreach(dir IN LISTS ARG_DIRS)
        file(GLOB found CONFIGURE_DEPENDS
            "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp"
            "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h")
        list(APPEND sources ${found})
    endforeach()
    if(NOT sources)
        return()
    endif()
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
    tessera_existing_libs(libs ${ARG_LIBS})
    target_link_libraries(${target} PUBLIC ${libs})
    target_compile_options(${target} PRIVATE ${TESSERA_WARNINGS})
endfunction()

# tessera_test(<name> [SOURCE_DIR dir] LIBS ...): one GoogleTest binary from every .cpp below the calling
# folder (or SOURCE_DIR).
function(tessera_test name)
    cmake_parse_arguments(ARG "" "SOURCE_DIR" "LIBS" ${ARGN})
    if(NOT ARG_SOURCE_DIR)
        set(ARG_SOURCE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${ARG_SOURCE_DIR}/*.cpp")
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    tessera_existing_libs(libs ${ARG_LIBS})
    target_link_libraries(${name} PRIVATE tessera_testsupport ${libs})
    target_compile_options(${name} PRIVATE ${TESSERA_WARNINGS})
    tessera_register_test_groups(${name})
endfunction()

# Each test binary's cases reach ctest in groups (cmake/test_groups.cmake), found when ctest starts and
# again whenever the binary is newer than its list.
set(TESSERA_TEST_GROUP_SIZE 25 CACHE STRING "The most cases of one suite that run in one test process")
set(TESSERA_TEST_TIMEOUT 900 CACHE STRING "Seconds one test process may take")
function(tessera_register_test_groups name)
    set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_groups.cmake")
    set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_include.cmake")
    set(environment "QT_QPA_PLATFORM=offscreen;TESSERA_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data")
    string(CONCAT content
        "if(EXISTS \"$<TARGET_FILE:${name}>\")\n"
        "  if(NOT EXISTS \"${list_file}\" OR NOT \"${list_file}\" IS_NEWER_THAN \"$<TARGET_FILE:${name}>\"\n"
        "     OR NOT \"${list_file}\" IS_NEWER_THAN \"${PROJECT_SOURCE_DIR}/cmake/test_groups.cmake\")\n"
        "    set(TESSERA_TEST_BINARY \"$<TARGET_FILE:${name}>\")\n"
        "    set(TESSERA_TEST_NAME \"${name}\")\n"
        "    set(TESSERA_TEST_WORKING_DIR \"${CMAKE_CURRENT_BINARY_DIR}\")\n"
        "    set(TESSERA_TEST_LIST_FILE \"${list_file}\")\n"
        "    set(TESSERA_TEST_ENVIRONMENT \"${environment}\")\n"
        "    set(TESSERA_TEST_TIMEOUT ${TESSERA_TEST_TIMEOUT})\n"
        "    set(TESSERA_GROUP_SIZE ${TESSERA_TEST_GROUP_SIZE})\n"
        "    set(ENV{QT_QPA_PLATFORM} offscreen)\n"
        "    include(\"${PROJECT_SOURCE_DIR}/cmake/test_groups.cmake\")\n"
        "    tessera_write_group_script()\n"
        "  endif()\n"
        "  include(\"${list_file}\")\n"
        "else()\n"
        "  add_test(${name}_NOT_BUILT ${name}_NOT_BUILT)\n"
        "endif()\n")
    file(GENERATE OUTPUT "${include_file}" CONTENT "${content}")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
