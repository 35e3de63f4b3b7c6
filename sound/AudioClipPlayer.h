// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound/ClipPlayer.h"

#include <QObject>

#include <memory>

class ClipOutput;
class QThread;

/// The name the system shows for the sound thread.
inline constexpr char soundThreadName[] = "skerrow-sound";

/// The clip player the game loads: hands each clip asked for to a thread of
/// its own, where a ClipOutput plays it.
///
/// libpulse waits on the sound server while it connects and opens the clips'
/// stream, up to half a minute for a server that has stopped answering
/// (frozen, or waiting for its session manager to restart), and that must
/// never stop the thread that calls play(), the window's.
class AudioClipPlayer : public QObject, public ClipPlayer
{
    Q_OBJECT
    Q_INTERFACES(ClipPlayer)

public:
    /// Reads the clips and starts the sound thread, which connects to the
    /// sound server and opens the clips' stream at once.
    explicit AudioClipPlayer(QObject *parent = nullptr);
    /// Stops the sound thread, or abandons it if it is stuck waiting on the
    /// server; the program then skips its clean-up at exit, which would free
    /// what that thread still uses (see skipCleanUpAtExit in the source).
    ~AudioClipPlayer() override;

    /// Hands the clip's name over to the sound thread and returns at once;
    /// a clip that has waited there too long is dropped (see ClipOutput).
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
