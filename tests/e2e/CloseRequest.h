// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

#include <cstdint>

/// Asks a top-level window to close as a window manager would, with the
/// WM_DELETE_WINDOW message; there is no window manager to do it on a bare
/// X server. Returns false when the display could not be reached.
bool requestClose(const QByteArray &display, std::uint32_t window);
