# What a Windows program of this build needs beside it to start on a machine that has neither
# the compiler nor Qt: the compiler's run-time DLLs and, for a program on Qt, Qt's DLLs and the
# plug-ins it loads, each plug-in in the folder of its type (platforms/, styles/).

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

# The plug-ins a Qt Widgets program loads on Windows: the screen's, and the native style, which
# Qt 6.7 and later call the modern Windows style (with the Windows 11 style beside it).
set(QUILLECT_WINDOWS_QT_PLUGINS Qt6::QWindowsIntegrationPlugin)
if(TARGET Qt6::QModernWindowsStylePlugin)
    list(APPEND QUILLECT_WINDOWS_QT_PLUGINS Qt6::QModernWindowsStylePlugin)
else()
    list(APPEND QUILLECT_WINDOWS_QT_PLUGINS Qt6::QWindowsVistaStylePlugin)
endif()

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
