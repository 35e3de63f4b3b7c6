# SPDX-FileCopyrightText: 2026 The Skerrow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs makeclips into OUTPUT and checks that it writes exactly the clips in
# the COMMITTED folder, byte for byte.
file(REMOVE_RECURSE ${OUTPUT})
file(MAKE_DIRECTORY ${OUTPUT})
execute_process(COMMAND ${MAKECLIPS} ${OUTPUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "makeclips failed: ${result}")
endif()
file(GLOB written RELATIVE ${OUTPUT} ${OUTPUT}/*)
file(GLOB committed RELATIVE ${COMMITTED} ${COMMITTED}/*.wav)
if(NOT written STREQUAL committed)
    message(FATAL_ERROR "makeclips writes ${written}; resources/sounds holds ${committed}")
endif()
foreach(clip IN LISTS written)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT}/${clip} ${COMMITTED}/${clip}
        RESULT_VARIABLE different)
    if(different)
        message(FATAL_ERROR "${clip} differs from the committed resources/sounds/${clip}")
    endif()
    message(STATUS "${clip} is as committed")
endforeach()
