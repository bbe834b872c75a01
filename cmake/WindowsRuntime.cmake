# SPDX-FileCopyrightText: 2026 The Quillect developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What a Windows program of this build needs beside it to start on a machine that has neither
# the compiler nor Qt: the compiler's run-time DLLs and, for a program on Qt, Qt's DLLs, the
# plug-ins it loads, each plug-in in the folder of its type (platforms/, styles/), and Qt's own
# translations (translations/).

set(QUILLECT_WINDOWS_RUNTIME_DLLS)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "The compiler does not know where ${dll} is")
    endif()
    get_filename_component(path "${path}" REALPATH)
    list(APPEND QUILLECT_WINDOWS_RUNTIME_DLLS "${path}")
endforeach()

# The stack protector's guard and failure handler: GCC links them from its own libssp-0.dll
# where it was built with libssp (Debian 12's and 13's are), else from the mingw-w64 run time
# (version 11 and later have them), which needs nothing beside the program. A program built
# with the protector tells which: the compiler's DLLs it imports.
if(NOT DEFINED CACHE{QUILLECT_STACK_PROTECTOR_DLLS})
    set(probe ${CMAKE_BINARY_DIR}/CMakeFiles/stack-protector-probe.exe)
    try_compile(linked SOURCE_FROM_CONTENT probe.cpp [[
#include <cstring>
int Copy(const char* text) {
    char buffer[64];
    std::strcpy(buffer, text);
    return buffer[1];
}
int main(int, char** arguments) { return Copy(arguments[0]); }
]]
        NO_CACHE COMPILE_DEFINITIONS ${QUILLECT_WINDOWS_STACK_PROTECTOR}
        LINK_OPTIONS ${QUILLECT_WINDOWS_STACK_PROTECTOR}
        OUTPUT_VARIABLE output COPY_FILE ${probe})
    if(NOT linked)
        message(FATAL_ERROR "The compiler cannot link a program with "
            "${QUILLECT_WINDOWS_STACK_PROTECTOR}:\n${output}")
    endif()
    execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${probe}
        OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
    set(dlls)
    foreach(import IN LISTS imports)
        string(REGEX REPLACE "^DLL Name: " "" dll "${import}")
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
            OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        # The system's DLLs, which the compiler does not have, it names back as they are.
        if(IS_ABSOLUTE "${path}" AND EXISTS "${path}")
            get_filename_component(path "${path}" REALPATH)
            list(APPEND dlls "${path}")
        endif()
    endforeach()
    file(REMOVE ${probe})
    set(QUILLECT_STACK_PROTECTOR_DLLS "${dlls}" CACHE INTERNAL
        "The compiler's DLLs that the stack protector needs beside a program")
endif()
list(APPEND QUILLECT_WINDOWS_RUNTIME_DLLS ${QUILLECT_STACK_PROTECTOR_DLLS})
list(REMOVE_DUPLICATES QUILLECT_WINDOWS_RUNTIME_DLLS)

# The plug-ins a Qt Widgets program loads on Windows: the screen's, and the native style, which
# Qt 6.7 and later call the modern Windows style (with the Windows 11 style beside it).
set(QUILLECT_WINDOWS_QT_PLUGINS Qt6::QWindowsIntegrationPlugin)
if(TARGET Qt6::QModernWindowsStylePlugin)
    list(APPEND QUILLECT_WINDOWS_QT_PLUGINS Qt6::QModernWindowsStylePlugin)
else()
    list(APPEND QUILLECT_WINDOWS_QT_PLUGINS Qt6::QWindowsVistaStylePlugin)
endif()

# Qt's own translations for the languages the program speaks, beside Qt's DLLs, where Qt looks
# for them: those of the build machine's Qt (qt6-translations-l10n), which is of the same version.
set(QUILLECT_WINDOWS_QT_TRANSLATIONS)
foreach(language IN LISTS QUILLECT_LANGUAGES)
    set(translation ${QT_HOST_PATH}/share/qt6/translations/qtbase_${language}.qm)
    if(NOT EXISTS ${translation})
        message(FATAL_ERROR "No ${translation}: qt6-translations-l10n brings Qt's translations")
    endif()
    list(APPEND QUILLECT_WINDOWS_QT_TRANSLATIONS ${translation})
endforeach()

# Sets `commands` to the commands that copy the run time into `folder`:
# quillect_windows_runtime_commands(commands folder [QT libraries...] [PLUGINS plug-ins...]),
# libraries and plug-ins named by their Qt targets.
function(quillect_windows_runtime_commands commands folder)
    cmake_parse_arguments(PARSE_ARGV 2 runtime "" "" "QT;PLUGINS")
    set(files ${QUILLECT_WINDOWS_RUNTIME_DLLS})
    foreach(library IN LISTS runtime_QT)
        list(APPEND files $<TARGET_FILE:${library}>)
    endforeach()
    set(result COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${files} ${folder})
    if(runtime_QT)
        list(APPEND result
            COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}/translations
            COMMAND ${CMAKE_COMMAND} -E copy_if_different ${QUILLECT_WINDOWS_QT_TRANSLATIONS}
                ${folder}/translations)
    endif()
    foreach(plugin IN LISTS runtime_PLUGINS)
        get_target_property(type ${plugin} QT_PLUGIN_TYPE)
        list(APPEND result
            COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}/${type}
            COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:${plugin}> ${folder}/${type})
    endforeach()
    set(${commands} ${result} PARENT_SCOPE)
endfunction()

# Copies the run time beside the program `target` after every build of it; arguments as above.
function(quillect_deploy_windows_runtime target)
    quillect_windows_runtime_commands(commands $<TARGET_FILE_DIR:${target}> ${ARGN})
    add_custom_command(TARGET ${target} POST_BUILD ${commands} VERBATIM)
endfunction()
