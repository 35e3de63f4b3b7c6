# SPDX-FileCopyrightText: 2026 The Skerrow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# skerrow_install_binary(TARGET DESTINATION)
# Installs a program or module that we ship. Installed, it finds Qt in the
# system's library folders and ships no libraries of its own, so Qt's
# default $ORIGIN search path is of no use. Stripping (the package,
# `cmake --install --strip`) runs a plain strip, which keeps the compiler's
# notes in .comment; Debian drops those as well.
function(skerrow_install_binary target destination)
    set_target_properties(${target} PROPERTIES INSTALL_RPATH "")
    install(TARGETS ${target} RUNTIME DESTINATION ${destination} LIBRARY DESTINATION ${destination})
    install(CODE "
        if(CMAKE_INSTALL_DO_STRIP)
            execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${destination}/$<TARGET_FILE_NAME:${target}>\"
                COMMAND_ERROR_IS_FATAL ANY)
        endif()")
endfunction()
