// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound/ClipPlayer.h"

#include <QObject>

#include <memory>

class ClipOutput;
class QThread;

/// Plays the four embedded clips through the default audio output, one at a
/// time. Without an audio output it stays silent.
///
/// The output is driven from a thread of the player's own: the sound
/// libraries may block for good (a sound server that dies while a clip's
/// stream opens leaves the open waiting forever), and that must never stop
/// the thread that calls play(), the window's.
class AudioClipPlayer : public QObject, public ClipPlayer
{
    Q_OBJECT
    Q_INTERFACES(ClipPlayer)

public:
    /// Reads the clips and starts the sound thread, which connects to the
    /// sound server at once; a clip's output is opened when it plays.
    explicit AudioClipPlayer(QObject *parent = nullptr);
    /// Stops the sound thread, or abandons it if it is stuck. Before Qt 6.8,
    /// the program then skips its clean-up at exit, where the sound
    /// library's own may crash (see skipCleanUpAtExit in the source).
    ~AudioClipPlayer() override;

    /// Hands the clip's name over to the sound thread and returns at once.
    void play(const char *clipName) override;

private:
    /// Deletes the output on the sound thread, where it lives: in the
    /// thread's event loop, or as the thread ends.
    struct DeleteOnItsThread {
        void operator()(ClipOutput *output) const;
    };

    /// The way out for a sound thread stuck in the sound library, which
    /// neither ends nor may be deleted while it runs: the thread and the
    /// output on it are left until the program ends, and the program then
    /// skips its clean-up at exit.
    void abandonStuckSoundThread();

    std::unique_ptr<QThread> soundThread;
    std::unique_ptr<ClipOutput, DeleteOnItsThread> output; /**< lives on soundThread */
};
