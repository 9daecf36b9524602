# Warnings of every target of ours; the test build treats them as errors.
set(TESSERA_WARNINGS -Wall -Wextra -Wno-unused-parameter)
if(TESSERA_WARNINGS_AS_ERRORS)
    list(APPEND TESSERA_WARNINGS -Werror)
endif()

# Every unit of ours sees cmake/precompiled.h first. The test build (TESSERA_PRECOMPILED_HEADERS) precompiles it
# and hands it to each unit, which spares every unit the parsing of the Qt, GoogleTest and standard headers; the
# other builds include it as text, so that a unit missing an include of its own builds the same way in each.
# A precompiled header is made for few targets and reused by the others (REUSE_FROM), which must define every
# macro its maker defines, with the same value: tessera_platform_rtl's serves every target without Qt Widgets,
# tessera_platform_widgets' every other target of the program, and each test binary (whose Qt Test macros name
# its folder) makes its own, which the binaries of one folder share. A reused header holds no more than the text
# would, so the test build is the stricter one.
option(TESSERA_PRECOMPILED_HEADERS "Precompile cmake/precompiled.h" OFF)
set(TESSERA_PREFIX_HEADER "${PROJECT_SOURCE_DIR}/cmake/precompiled.h")
set(TESSERA_PCH_LOGIC tessera_platform_rtl)
set(TESSERA_PCH_WIDGETS tessera_platform_widgets)

# tessera_prefix_header(<target> [REUSE_FROM <maker>]): cmake/precompiled.h in front of every unit of the
# target, made for the target itself or taken from the maker's.
function(tessera_prefix_header target)
    cmake_parse_arguments(ARG "" "REUSE_FROM" "" ${ARGN})
    if(NOT TESSERA_PRECOMPILED_HEADERS)
        target_compile_options(${target} PRIVATE "SHELL:-include \"${TESSERA_PREFIX_HEADER}\"")
        return()
    endif()
    # clang stamps a precompiled header with the times of its headers, which ccache cannot hash.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        target_compile_options(${target} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
    endif()
    if(ARG_REUSE_FROM)
        target_precompile_headers(${target} REUSE_FROM ${ARG_REUSE_FROM})
    else()
        target_precompile_headers(${target} PRIVATE "${TESSERA_PREFIX_HEADER}")
    endif()
endfunction()

# The fuzzer's coverage instrumentation, for the units that a fuzz target may run (TESSERA_FUZZ): the logic
# libraries and the fuzz targets. It is part of a precompiled header too: every target that takes
# tessera_platform_rtl's has it, and no other.
function(tessera_fuzz_coverage target)
    if(TESSERA_FUZZ)
        target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
    endif()
endfunction()

# Whether a library of ours reaches Qt Widgets, from its LIBS (libraries are made from the bottom up).
function(tessera_uses_widgets out)
    set(result OFF)
    foreach(lib IN LISTS ARGN)
        if(lib STREQUAL "Qt6::Widgets")
            set(result ON)
        elseif(lib MATCHES "^tessera_" AND TARGET ${lib})
            get_target_property(uses ${lib} TESSERA_USES_WIDGETS)
            if(uses)
                set(result ON)
            endif()
        endif()
    endforeach()
    set(${out} ${result} PARENT_SCOPE)
endfunction()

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
    tessera_uses_widgets(uses_widgets ${ARG_LIBS})
    set_target_properties(${target} PROPERTIES TESSERA_USES_WIDGETS ${uses_widgets})
    if(target STREQUAL TESSERA_PCH_LOGIC OR target STREQUAL TESSERA_PCH_WIDGETS)
        tessera_prefix_header(${target})
    elseif(uses_widgets)
        tessera_prefix_header(${target} REUSE_FROM ${TESSERA_PCH_WIDGETS})
    else()
        tessera_prefix_header(${target} REUSE_FROM ${TESSERA_PCH_LOGIC})
    endif()
    if(NOT uses_widgets)
        tessera_fuzz_coverage(${target})
    endif()
endfunction()

# tessera_test(<name> [SOURCE_DIR dir] LIBS ...): one GoogleTest binary from every .cpp below the calling
# folder (or SOURCE_DIR). The first test binary of a folder makes the folder's precompiled header.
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
    get_directory_property(pch_maker TESSERA_TEST_PCH_MAKER)
    if(pch_maker)
        tessera_prefix_header(${name} REUSE_FROM ${pch_maker})
    else()
        tessera_prefix_header(${name})
        set_directory_properties(PROPERTIES TESSERA_TEST_PCH_MAKER ${name})
    endif()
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
