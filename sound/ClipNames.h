// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The game's sound clips, by name: each is resources/sounds/<name>.wav,
// embedded at ":/sounds/<name>.wav". resources/CMakeLists.txt lists the
// same names for the build, and a test holds the two lists to each other.
namespace ClipNames {

inline constexpr char hit[] = "HIT1";            /**< a hit or a sinking */
inline constexpr char miss[] = "MISS1";          /**< a miss */
inline constexpr char alternateHit[] = "HIT2";   /**< a hit or a sinking, with Alternate sound on */
inline constexpr char alternateMiss[] = "MISS2"; /**< a miss, with Alternate sound on */

/// Every clip.
inline constexpr const char *all[] = {hit, alternateHit, miss, alternateMiss};

} // namespace ClipNames
