// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/AudioClipPlayer.h"

#include "sound/ClipOutput.h"

#include <QThread>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

namespace {

// How long the destructor waits for the sound thread. Ending it takes a few
// ms; a thread still busy after this is taken to be stuck for good.
constexpr int stopWaitMs = 500;

// Ends the program at once with its exit status, its output flushed. A
// sanitizer build first makes the leak check it would make after the
// clean-up.
void exitWithoutCleanUp(int status, void *)
{
    std::fflush(nullptr);
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    std::_Exit(status);
}

// A stuck sound thread still runs the plugin's code on memory that the
// program's clean-up at exit frees. Exit handlers run in the reverse order of
// their registration, so the one that ends the program early is registered
// last, as the thread is found stuck. The game keeps nothing that a clean-up
// at exit would save.
void skipCleanUpAtExit()
{
    static std::once_flag registered;
    std::call_once(registered, [] { on_exit(exitWithoutCleanUp, nullptr); });
}

} // namespace

void AudioClipPlayer::DeleteOnItsThread::operator()(ClipOutput *output) const
{
    output->deleteLater();
}

AudioClipPlayer::AudioClipPlayer(QObject *parent)
    : QObject(parent)
    , soundThread(std::make_unique<QThread>())
    , output(new ClipOutput)
{
    soundThread->setObjectName(QLatin1String(soundThreadName));
    output->moveToThread(soundThread.get());
    soundThread->start();
    QMetaObject::invokeMethod(output.get(), &ClipOutput::connectToServer, Qt::QueuedConnection);
}

AudioClipPlayer::~AudioClipPlayer()
{
    // Queued before the thread is asked to end, so that the thread deletes
    // the output before it ends.
    output.reset();
    soundThread->quit();
    if (!soundThread->wait(QDeadlineTimer(stopWaitMs)))
        abandonStuckSoundThread();
}

void AudioClipPlayer::abandonStuckSoundThread()
{
    // Said where a player who starts the game from a terminal sees it: the
    // game ends without its sound clean-up.
    qWarning("The sound thread did not end within %d ms; it is left behind.", stopWaitMs);
    // Deleting a running QThread is fatal and waiting would hang. The thread
    // and the output queued for deletion on it stay until the program ends,
    // as does the plugin whose code the thread runs (it is never unloaded).
    soundThread.release();
    skipCleanUpAtExit();
}

void AudioClipPlayer::play(const char *clipName)
{
    ClipOutput *const target = output.get();
    QMetaObject::invokeMethod(
        target,
        [target, clip = std::string(clipName), requestedAt = std::chrono::steady_clock::now()] {
            target->play(clip, requestedAt);
        },
        Qt::QueuedConnection);
}
