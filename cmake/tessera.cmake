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
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TESSERA_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data"
                   LABELS "${name}"
                   TIMEOUT 120)
endfunction()
