// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <xcb/xcb.h>

#include <sys/types.h>

#include <chrono>

/// Launching a program on the X display and watching for its first window.
namespace TopLevelWatch {

/// Has the server tell us of every window mapped on the root, and waits until
/// it has taken the request, so that no map can slip by before we listen.
void watchTopLevelMaps(xcb_connection_t *connection, xcb_window_t root);

/// Starts the program, arguments[0], with the rest as its arguments; -1 when
/// it could not be forked.
pid_t launch(char *arguments[]);

/// The first top-level window mapped from now on; XCB_WINDOW_NONE on a
/// timeout or a broken connection.
xcb_window_t waitForTopLevelMap(xcb_connection_t *connection, xcb_window_t root,
                                std::chrono::seconds timeout);

/// Ends the program and reaps it.
void stop(pid_t pid);

} // namespace TopLevelWatch
