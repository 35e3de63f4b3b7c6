// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound/ClipNames.h"

#include <QtPlugin>

/// Plays the game's sound clips, by the names in ClipNames.
/// The window talks to this seam so that tests can record what was asked,
/// and the audio plugin implements it.
class ClipPlayer
{
public:
    virtual ~ClipPlayer() = default;

    /// Starts the named clip and returns at once. A clip still playing is cut
    /// off; the same clip asked for again starts over. Unknown names and a
    /// missing audio device are silently ignored.
    virtual void play(const char *clipName) = 0;
};

#define ClipPlayer_iid "org.orlet.Skerrow.ClipPlayer/1.0"
Q_DECLARE_INTERFACE(ClipPlayer, ClipPlayer_iid)
