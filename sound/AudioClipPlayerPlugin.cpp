// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The clip player as a plugin of its own: the program loads it once its
// window is up, so the sound libraries add nothing to its start.
#include "sound/AudioClipPlayer.h"

class AudioClipPlayerPlugin : public AudioClipPlayer
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ClipPlayer_iid)
};

#include "AudioClipPlayerPlugin.moc"
