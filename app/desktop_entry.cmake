# Install-time helpers of the desktop entry, included by the install script app/CMakeLists.txt writes.

# The Exec value of a program path: the path as it stands where it holds no character the desktop entry
# reserves, else in double quotes with ", `, $ and \ escaped (Debian 12's xdg-open takes a quoted path's
# quotes as part of its name, so a plain path stays unquoted). Every value's "\" is doubled and "%" written
# "%%", as the entry's string rules ask.
function(tessera_exec_value program out)
    set(value "${program}")
    string(REPLACE "%" "%%" value "${value}")
    if(value MATCHES "[ \t\n\"'\\\\><~|&;$*?#()`]")
        string(REPLACE "\\" "\\\\" value "${value}")
        string(REPLACE "\"" "\\\"" value "${value}")
        string(REPLACE "`" "\\`" value "${value}")
        string(REPLACE "$" "\\$" value "${value}")
        set(value "\"${value}\"")
    endif()
    string(REPLACE "\\" "\\\\" value "${value}")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# Writes the entry for the installed program into a temporary folder of its own and installs it from there.
function(tessera_install_desktop_entry template program destination)
    tessera_exec_value("${program}" TESSERA_EXEC)
    # TryExec is a plain string: only its backslashes are escaped.
    string(REPLACE "\\" "\\\\" TESSERA_PROGRAM "${program}")
    set(temporary "$ENV{TMPDIR}")
    if(NOT temporary OR NOT IS_DIRECTORY "${temporary}")
        set(temporary "/tmp")
    endif()
    string(RANDOM LENGTH 12 suffix)
    set(folder "${temporary}/tessera-desktop-${suffix}")
    file(MAKE_DIRECTORY "${folder}")
    configure_file("${template}" "${folder}/tessera.desktop" @ONLY)
    file(INSTALL DESTINATION "${destination}" TYPE FILE FILES "${folder}/tessera.desktop")
    file(REMOVE_RECURSE "${folder}")
endfunction()

# Runs update-mime-database and update-desktop-database for the data folder of the prefix; where one is
# missing, or the files go into a staging folder (DESTDIR), says what to run instead.
function(tessera_update_desktop_databases datadir)
    if(DEFINED ENV{DESTDIR} AND NOT "$ENV{DESTDIR}" STREQUAL "")
        message(STATUS "Staged under DESTDIR: after the files are in place, run update-mime-database \"${datadir}/mime\" and update-desktop-database \"${datadir}/applications\"")
        return()
    endif()
    foreach(tool_and_folder "update-mime-database;mime" "update-desktop-database;applications")
        list(GET tool_and_folder 0 tool)
        list(GET tool_and_folder 1 folder)
        find_program(tessera_tool_${tool} NAMES "${tool}" NO_CACHE)
        if(NOT tessera_tool_${tool})
            message(STATUS "${tool} was not found: the desktop learns the new entries once \"${tool} ${datadir}/${folder}\" has run")
            continue()
        endif()
        execute_process(COMMAND "${tessera_tool_${tool}}" "${datadir}/${folder}" RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE error)
        if(result EQUAL 0)
            message(STATUS "Updated: ${datadir}/${folder} (${tool})")
        else()
            message(STATUS "${tool} ${datadir}/${folder} failed (${error}): run it again once the cause is mended")
        endif()
    endforeach()
endfunction()
