// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a program whose window shows a 10 x 10 board of water cells and
// measures what a pointer move over the board costs it: the processor time
// of all its threads, and how often its threads were switched in, per move.
// The pointer goes back and forth along a row, first from cell to cell, then
// within one cell. Prints, on one line: milliseconds and thread switches a
// move across a cell boundary, then the same for a move within a cell.
//   hover_watch MOVES PROGRAM [ARGUMENTS...]
#include "TopLevelWatch.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr auto MapTimeout = std::chrono::seconds(60);
// Long enough for the program to finish what it does after its window is up.
constexpr auto SettleTime = std::chrono::milliseconds(1500);
// Each move is handled on its own, as from a hand on a mouse.
constexpr auto MoveInterval = std::chrono::milliseconds(10);
constexpr int BoardCells = 10;
constexpr std::uint32_t Water = 0x00FFFF; // as 0xRRGGBB

struct Board {
    int left = 0;
    int top = 0;
    int pitchX = 0;
    int pitchY = 0;
    int centreX(int column) const { return left + pitchX * column + pitchX / 2; }
    int centreY(int row) const { return top + pitchY * row + pitchY / 2; }
};

struct Usage {
    double cpuMs = 0;
    double switches = 0;
};

// Processor time and context switches summed over the program's threads.
Usage usageOf(pid_t pid)
{
    Usage usage;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    for (const auto &task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        long long onCpuNs = 0;
        if (schedstat >> onCpuNs)
            usage.cpuMs += onCpuNs / 1e6;
        std::ifstream status(task.path() / "status");
        std::string key;
        while (status >> key) {
            long count = 0;
            if (key == "voluntary_ctxt_switches:" || key == "nonvoluntary_ctxt_switches:") {
                status >> count;
                usage.switches += count;
            }
            status.ignore(1 << 16, '\n');
        }
    }
    return usage;
}

// The window's pixels as 0xRRGGBB, row by row; empty when it cannot be read.
std::vector<std::uint32_t> grab(xcb_connection_t *connection, xcb_window_t window, int &width, int &height)
{
    xcb_get_geometry_reply_t *geometry =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    if (!geometry)
        return {};
    width = geometry->width;
    height = geometry->height;
    std::free(geometry);
    xcb_get_image_reply_t *image = xcb_get_image_reply(
        connection, xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, width, height, ~0u),
        nullptr);
    if (!image)
        return {};
    std::vector<std::uint32_t> pixels;
    const int length = xcb_get_image_data_length(image) / 4;
    if (length == width * height) {
        const auto *data = reinterpret_cast<const std::uint32_t *>(xcb_get_image_data(image));
        pixels.reserve(length);
        for (int i = 0; i < length; ++i)
            pixels.push_back(data[i] & 0xFFFFFF);
    }
    std::free(image);
    return pixels;
}

// The board spans the water pixels, less the line after its last column and row.
std::optional<Board> findBoard(const std::vector<std::uint32_t> &pixels, int width, int height)
{
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (pixels[y * width + x] != Water)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return std::nullopt;
    Board board{left, top, (right - left + 2) / BoardCells, (bottom - top + 2) / BoardCells};
    if (board.pitchX < 4 || board.pitchY < 4)
        return std::nullopt;
    return board;
}

void movePointer(xcb_connection_t *connection, xcb_window_t window, int x, int y)
{
    xcb_warp_pointer(connection, XCB_WINDOW_NONE, window, 0, 0, 0, 0, std::int16_t(x), std::int16_t(y));
    xcb_flush(connection);
    std::this_thread::sleep_for(MoveInterval);
}

// Runs the moves and gives their cost per move.
template<typename MoveNumber>
Usage measureMoves(pid_t pid, int moves, MoveNumber move)
{
    const Usage before = usageOf(pid);
    for (int i = 0; i < moves; ++i)
        move(i);
    const Usage after = usageOf(pid);
    return {(after.cpuMs - before.cpuMs) / moves, (after.switches - before.switches) / moves};
}

// Back and forth along the row: 0, 1, ... 9, 8, ... 1, 0, 1, ...
int bouncingColumn(int step)
{
    const int period = 2 * (BoardCells - 1);
    const int phase = step % period;
    return phase < BoardCells ? phase : period - phase;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s MOVES PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    const int moves = std::atoi(argv[1]);
    const std::optional<TopLevelWatch::Display> display = TopLevelWatch::watchDisplay();
    if (!display)
        return 1;
    const std::optional<TopLevelWatch::Launched> launched =
        TopLevelWatch::launchUntilMapped(*display, argv + 2, MapTimeout);
    if (!launched)
        return 1;
    xcb_connection_t *const connection = display->connection;
    const pid_t pid = launched->pid;
    const xcb_window_t window = launched->window;
    xcb_warp_pointer(connection, XCB_WINDOW_NONE, display->root, 0, 0, 0, 0, 0, 0);
    std::this_thread::sleep_for(SettleTime);

    int width = 0, height = 0;
    const std::vector<std::uint32_t> untouched = grab(connection, window, width, height);
    const std::optional<Board> board = findBoard(untouched, width, height);
    if (!board) {
        std::fprintf(stderr, "%s shows no board of water\n", argv[2]);
        TopLevelWatch::stop(pid);
        return 1;
    }
    const int row = BoardCells / 2;
    movePointer(connection, window, board->centreX(0), board->centreY(row));

    const Usage across = measureMoves(pid, moves, [&](int i) {
        movePointer(connection, window, board->centreX(bouncingColumn(i + 1)), board->centreY(row));
    });
    const int lastColumn = bouncingColumn(moves);
    const Usage within = measureMoves(pid, moves, [&](int i) {
        const int shift = i % 2 ? 0 : board->pitchX / 4;
        movePointer(connection, window, board->centreX(lastColumn) + shift, board->centreY(row) + shift);
    });

    // The moves must have reached the program: the frame shows under the pointer.
    std::this_thread::sleep_for(SettleTime);
    const std::vector<std::uint32_t> hovered = grab(connection, window, width, height);
    TopLevelWatch::stop(pid);
    xcb_disconnect(connection);
    if (hovered == untouched) {
        std::fprintf(stderr, "%s did not show the pointer over its board\n", argv[2]);
        return 1;
    }
    std::printf("%.3f %.2f %.3f %.2f\n", across.cpuMs, across.switches, within.cpuMs, within.switches);
    return 0;
}
