#include "sound/AudioClipPlayer.h"

#include <QTimer>

AudioClipPlayer::AudioClipPlayer(QObject *parent) : QObject(parent)
{
    // Connecting as soon as the event loop runs keeps it out of both the
    // start-up and the first clip.
    QTimer::singleShot(0, &output, &ClipOutput::connectToServer);
}

void AudioClipPlayer::play(const char *clipName)
{
    output.play(clipName);
}
