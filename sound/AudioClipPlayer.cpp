#include "sound/AudioClipPlayer.h"

#include "sound/ClipOutput.h"

#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// How long the destructor waits for the sound thread. Ending it takes a few
// ms; a thread still busy after this is taken to be stuck for good.
constexpr int stopWaitMs = 500;

// The sound library's own clean-up at exit frees what a stuck sound thread
// still waits on, and aborts there (Qt 6.4 with PulseAudio), so a program
// that leaves such a thread behind ends without it: registered after the
// library's clean-up, this runs before it.
void exitWithoutCleanUp(int status, void *)
{
    std::fflush(nullptr);
    std::_Exit(status);
}

} // namespace

AudioClipPlayer::AudioClipPlayer(QObject *parent)
    : QObject(parent)
    , soundThread(new QThread)
    , output(new ClipOutput)
{
    soundThread->setObjectName(QStringLiteral("skerrow-sound"));
    output->moveToThread(soundThread);
    // The sinks are deleted on the thread they were made on, as it ends.
    connect(soundThread, &QThread::finished, output, &QObject::deleteLater);
    soundThread->start();
    QMetaObject::invokeMethod(output, &ClipOutput::connectToServer, Qt::QueuedConnection);
}

AudioClipPlayer::~AudioClipPlayer()
{
    soundThread->quit();
    if (soundThread->wait(QDeadlineTimer(stopWaitMs))) {
        delete soundThread;
        return;
    }
    // Stuck inside the sound library, with no way out. Deleting a running
    // QThread is fatal and waiting would hang, so the thread and what lives
    // on it are left behind until the program ends, which then skips the
    // clean-up at exit (and so the leak check of a sanitizer build). The
    // plugin whose code the thread runs is never unloaded.
    [[maybe_unused]] static const int once = on_exit(exitWithoutCleanUp, nullptr);
}

void AudioClipPlayer::play(const char *clipName)
{
    QMetaObject::invokeMethod(
        output, [output = output, clip = std::string(clipName)] { output->play(clip); }, Qt::QueuedConnection);
}
