// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound/WaveClip.h"

#include <cstddef>
#include <optional>
#include <vector>

// Finding a clip in a recording of the sound output, and measuring it there.

using Signal = std::vector<float>;

/// The clip's samples, scaled to [-1, 1) and resampled to `rate` by linear
/// interpolation.
Signal resampledClip(const WaveClip &clip, int rate);

struct ClipMatch {
    std::size_t at = 0;       // the recording's sample where the clip's first sample is
    double correlation = 0.0; // normalised, 1 for a perfect copy
};

/// Where in [from, to) the first `length` samples of `clip` fit the recording best.
ClipMatch findClip(const Signal &recording, const Signal &clip, std::size_t length, std::size_t from,
                   std::size_t to);

/// A clip from its sample `from` on.
struct ClipPart {
    const Signal &clip;
    std::size_t from;
};

/// How strongly `sought` is present in recording[at, at + length): 1 when it
/// is there as it is, 0 when it is absent. When `beside` may sound there too,
/// both are fitted at once, so that `beside` cannot pass for `sought`.
double presence(const Signal &recording, std::size_t at, std::size_t length, ClipPart sought,
                std::optional<ClipPart> beside = std::nullopt);

/// Sound counts as audible in a window of 5 ms whose peak reaches this level.
constexpr float audibleLevel = 0.03f;

/// The end of the last audible window in signal[from, to), or `from` if there is none.
std::size_t audibleEnd(const Signal &signal, std::size_t from, std::size_t to, int rate);
