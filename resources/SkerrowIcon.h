// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

/// The application's icon, built from the PNGs embedded at the sizes a window
/// icon is shown at (resources/IconSizes.cmake), for the window and the
/// application.
QIcon skerrowIcon();
