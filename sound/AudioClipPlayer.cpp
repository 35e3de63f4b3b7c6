// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/AudioClipPlayer.h"

#include "sound/ClipOutput.h"

#include <QLoggingCategory>
#include <QThread>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

namespace {

// What the sound server and every mixer show for the game's sound, the same
// in every run, so that the volume a player sets for the game is kept.
// libpulse reads these as it connects; they override the name the audio
// backend gives its connection, "QtPulseAudio:<process id>". Set in the
// process's environment only where the user has not set them.
constexpr const char *soundIdentity[][2] = {
    {"PULSE_PROP_OVERRIDE_application.name", "Skerrow"},
    {"PULSE_PROP_OVERRIDE_application.id", "org.orlet.Skerrow"},
    {"PULSE_PROP_OVERRIDE_application.icon_name", "org.orlet.Skerrow"},
};

void nameTheGamesSound()
{
    for (const auto &[variable, value] : soundIdentity) {
        if (!qEnvironmentVariableIsSet(variable))
            qputenv(variable, value);
    }
}

// From Qt 6.8 on, Qt Multimedia plays through FFmpeg, whose backend writes to
// standard error as it starts. Must run before Qt Multimedia loads it.
void quietenTheSoundBackend()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Its version and hardware frameworks, as info of its category
    // "qt.multimedia.ffmpeg". Only that info is turned off: the category's
    // warnings and its sub-categories stay, and QT_LOGGING_RULES, applied
    // after these rules, still wins.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.multimedia.ffmpeg.info=false"));
    // It also tries every video decoding and encoding device the machine may
    // have, which a game that only plays sound never uses; libvdpau, opened
    // so, writes a line of its own where the driver it guesses is missing.
    // An empty list, where the user has set none, skips them all.
    constexpr const char *deviceLists[] = {"QT_FFMPEG_DECODING_HW_DEVICE_TYPES",
                                           "QT_FFMPEG_ENCODING_HW_DEVICE_TYPES"};
    for (const char *variable : deviceLists) {
        if (!qEnvironmentVariableIsSet(variable))
            qputenv(variable, QByteArray(""));
    }
#endif
}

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

// The sound library's own clean-up at exit frees what a stuck sound thread
// still waits on, and aborts there. Before Qt 6.8 it also closes its server
// connection without the lock of libpulse's thread, which may be reading a
// message from the server at that moment, and now and then crashes there
// (bench/exit-crash.sh counts how often). Exit handlers run in the reverse
// order of their registration, so the one that ends the program early must
// be registered after the library's clean-up, which the library registers as
// it starts, on the sound thread: the player's end is such a time. The game
// keeps nothing that a clean-up at exit would save.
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
    // Before the sound thread first loads Qt Multimedia's backend and
    // connects to the sound server.
    nameTheGamesSound();
    quietenTheSoundBackend();
    soundThread->setObjectName(QStringLiteral("skerrow-sound"));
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
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    skipCleanUpAtExit();
#endif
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
        target, [target, clip = std::string(clipName)] { target->play(clip); }, Qt::QueuedConnection);
}
