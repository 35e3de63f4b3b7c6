// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a program on the X display and measures its start-up: the time
// from exec to the map of its first top-level window, and its resident
// memory one second after that. Prints both on one line, in milliseconds and
// KiB, then ends the program.
//   startup_watch PROGRAM [ARGUMENTS...]
#include "TopLevelWatch.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto MapTimeout = std::chrono::seconds(60);
constexpr auto SettleTime = std::chrono::seconds(1);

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

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    const std::optional<TopLevelWatch::Display> display = TopLevelWatch::watchDisplay();
    if (!display)
        return 1;

    const Clock::time_point start = Clock::now();
    const std::optional<TopLevelWatch::Launched> launched =
        TopLevelWatch::launchUntilMapped(*display, argv + 1, MapTimeout);
    const Clock::time_point mappedAt = Clock::now();
    if (!launched)
        return 1;
    std::this_thread::sleep_for(SettleTime);
    const long kib = residentKiB(launched->pid);
    TopLevelWatch::stop(launched->pid);
    xcb_disconnect(display->connection);

    const std::chrono::duration<double, std::milli> toMap = mappedAt - start;
    std::printf("%.1f %ld\n", toMap.count(), kib);
    return 0;
}
