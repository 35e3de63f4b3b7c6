// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <xcb/xcb.h>

#include <sys/types.h>

#include <chrono>
#include <optional>

/// Launching a program on the X display and watching for its first window.
namespace TopLevelWatch {

/// The X display, told of every window mapped on its root.
struct Display {
    xcb_connection_t *connection = nullptr;
    xcb_window_t root = XCB_WINDOW_NONE;
};

/// A program started and its first top-level window.
struct Launched {
    pid_t pid = -1;
    xcb_window_t window = XCB_WINDOW_NONE;
};

/// Connects to the X display and has the server tell us of every window
/// mapped on the root, once it has taken the request, so that no map can
/// slip by before we listen. Nothing, with the reason on standard error,
/// when the display cannot be opened.
std::optional<Display> watchDisplay();

/// Starts the program, arguments[0], with the rest as its arguments, and
/// waits for the first top-level window mapped from then on. Nothing, with
/// the reason on standard error, when it maps none within the timeout; the
/// program is ended then.
std::optional<Launched> launchUntilMapped(const Display &display, char *arguments[],
                                          std::chrono::seconds timeout);

/// Ends the program and reaps it.
void stop(pid_t pid);

} // namespace TopLevelWatch
