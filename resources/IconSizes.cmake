# SPDX-FileCopyrightText: 2026 The Skerrow developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The sizes, in pixels, at which the icon is rendered from its SVG and
# installed, and those of them that the window embeds: the sizes a window
# icon is shown at, as the larger ones would only cost start-up time and
# memory. resources/CMakeLists.txt renders them and hands the window's sizes
# to SkerrowIcon.cpp; the tests of the icon and of the installed files read
# them here too.
set(SKERROW_ICON_SIZES 16 32 48 64 128 256)
set(SKERROW_WINDOW_ICON_SIZES 16 32 48 64)
