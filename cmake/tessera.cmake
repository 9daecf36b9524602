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

# tessera_library(<target> [SOURCE_DIR dir] [LIBS ...])
# Builds one library from every .cpp below the calling folder (or SOURCE_DIR). New files are picked up at the next
# build (CONFIGURE_DEPENDS), so adding a unit never means editing this list.
function(tessera_library target)
    cmake_parse_arguments(ARG "" "SOURCE_DIR" "LIBS" ${ARGN})
    if(NOT ARG_SOURCE_DIR)
        set(ARG_SOURCE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        "${ARG_SOURCE_DIR}/*.cpp"
        "${ARG_SOURCE_DIR}/*.h")
    if(NOT sources)
        return()
    endif()
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
    tessera_existing_libs(libs ${ARG_LIBS})
    target_link_libraries(${target} PUBLIC ${libs})
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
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
    target_compile_options(${name} PRIVATE -Wall -Wextra -Wno-unused-parameter)
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TESSERA_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data"
                   LABELS "${name}")
endfunction()
