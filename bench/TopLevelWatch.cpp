// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TopLevelWatch.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace TopLevelWatch {

namespace {

using Clock = std::chrono::steady_clock;

// The window of a top-level map, or XCB_WINDOW_NONE for any other event.
xcb_window_t topLevelMapped(const xcb_generic_event_t *event, xcb_window_t root)
{
    // The top bit marks an event sent by another client with SendEvent; masking it off lets such a
    // map match too.
    if ((event->response_type & 0x7F) != XCB_MAP_NOTIFY)
        return XCB_WINDOW_NONE;
    const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event);
    // The root's event mask reports its direct children with event set to the root.
    // Override-redirect windows, such as menus and tooltips, bypass the window manager and do not
    // count.
    if (map->event != root || map->override_redirect)
        return XCB_WINDOW_NONE;
    return map->window;
}

void watchTopLevelMaps(xcb_connection_t *connection, xcb_window_t root)
{
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    // The reply is only awaited, not used: the server handles a connection's requests in order, so
    // its arrival means the event mask is in force.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

// Starts the program, arguments[0], with the rest as its arguments; -1 when
// it could not be forked.
pid_t launch(char *arguments[])
{
    const pid_t pid = fork();
    if (pid == 0) {
        // execv returns only on failure; _exit then ends the child without flushing its copies of
        // the parent's stdio buffers.
        execv(arguments[0], arguments);
        std::perror(arguments[0]);
        _exit(127);
    }
    return pid;
}

// The first top-level window mapped from now on; XCB_WINDOW_NONE on a
// timeout or a broken connection.
xcb_window_t waitForTopLevelMap(xcb_connection_t *connection, xcb_window_t root, std::chrono::seconds timeout)
{
    const Clock::time_point deadline = Clock::now() + timeout;
    pollfd readable{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (Clock::now() < deadline) {
        // xcb may already have moved events from the socket into its own queue, where poll cannot
        // see them, so the queue is emptied before each wait.
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            const xcb_window_t window = topLevelMapped(event, root);
            std::free(event);
            if (window != XCB_WINDOW_NONE)
                return window;
        }
        if (xcb_connection_has_error(connection))
            return XCB_WINDOW_NONE;
        poll(&readable, 1, 100);
    }
    return XCB_WINDOW_NONE;
}

} // namespace

std::optional<Display> watchDisplay()
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "cannot open the display\n");
        return std::nullopt;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    watchTopLevelMaps(connection, root);
    return Display{connection, root};
}

std::optional<Launched> launchUntilMapped(const Display &display, char *arguments[],
                                          std::chrono::seconds timeout)
{
    const pid_t pid = launch(arguments);
    xcb_window_t window = XCB_WINDOW_NONE;
    if (pid > 0)
        window = waitForTopLevelMap(display.connection, display.root, timeout);
    if (window != XCB_WINDOW_NONE)
        return Launched{pid, window};
    std::fprintf(stderr, "%s mapped no window\n", arguments[0]);
    if (pid > 0)
        stop(pid);
    return std::nullopt;
}

void stop(pid_t pid)
{
    // Until waitpid reaps the child its pid cannot be reused, even if it has already ended. The
    // pid must be positive: kill takes -1 as every process it may signal.
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

} // namespace TopLevelWatch
