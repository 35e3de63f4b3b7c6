// Starts a program on the X display and measures its start-up: the time
// from exec to the map of its first top-level window, and its resident
// memory one second after that. Prints both on one line, in milliseconds and
// KiB, then ends the program.
//   startup_watch PROGRAM [ARGUMENTS...]
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto MapTimeout = std::chrono::seconds(60);
constexpr auto SettleTime = std::chrono::seconds(1);

// Has the server tell us of every window mapped on the root, and waits until
// it has taken the request, so that no map can slip by before we listen.
void watchTopLevelMaps(xcb_connection_t *connection, xcb_window_t root)
{
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

pid_t launch(char *arguments[])
{
    const pid_t pid = fork();
    if (pid == 0) {
        execv(arguments[0], arguments);
        std::perror(arguments[0]);
        _exit(127);
    }
    return pid;
}

bool isTopLevelMap(const xcb_generic_event_t *event, xcb_window_t root)
{
    if ((event->response_type & 0x7F) != XCB_MAP_NOTIFY)
        return false;
    const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event);
    return map->event == root && !map->override_redirect;
}

// Waits for the first top-level window to be mapped; false on a timeout or a
// broken connection.
bool waitForTopLevelMap(xcb_connection_t *connection, xcb_window_t root)
{
    const Clock::time_point deadline = Clock::now() + MapTimeout;
    pollfd readable{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (Clock::now() < deadline) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            const bool found = isTopLevelMap(event, root);
            std::free(event);
            if (found)
                return true;
        }
        if (xcb_connection_has_error(connection))
            return false;
        poll(&readable, 1, 100);
    }
    return false;
}

long residentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kib = -1;
            status >> kib;
            return kib;
        }
        status.ignore(1 << 16, '\n');
    }
    return -1;
}

void stop(pid_t pid)
{
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    watchTopLevelMaps(connection, root);

    const Clock::time_point start = Clock::now();
    const pid_t pid = launch(argv + 1);
    const bool mapped = pid > 0 && waitForTopLevelMap(connection, root);
    const Clock::time_point mappedAt = Clock::now();
    if (!mapped) {
        std::fprintf(stderr, "%s mapped no window\n", argv[1]);
        if (pid > 0)
            stop(pid);
        return 1;
    }
    std::this_thread::sleep_for(SettleTime);
    const long kib = residentKiB(pid);
    stop(pid);
    xcb_disconnect(connection);

    const std::chrono::duration<double, std::milli> toMap = mappedAt - start;
    std::printf("%.1f %ld\n", toMap.count(), kib);
    return 0;
}
