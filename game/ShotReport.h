// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/BoardTypes.h"

#include <cstdint>
#include <vector>

namespace Orlet::Skerrow {

/// Which clip a shot asks the window for; any other value means none.
enum ShotClip : std::int32_t {
    clipHit = 0,
    clipMiss = 1,
    clipNone = 2,
};

/// What a resolved shot asks of the window.
struct ShotReport {
    ShotOutcome outcome;
    ShotClip clip;
    /// The outcome's message, then "Game over!" when this shot ended the game.
    std::vector<const char *> messages;
};

} // namespace Orlet::Skerrow
