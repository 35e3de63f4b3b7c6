#pragma once

#include "ClipPlayer.h"
#include "WaveClip.h"

#include <QObject>
#include <QTimer>

#include <map>
#include <string>

class QAudioSink;

/// Plays the four embedded clips through the default audio output, one at a
/// time. Without an audio output it stays silent.
class AudioClipPlayer : public QObject, public ClipPlayer
{
    Q_OBJECT

public:
    /// Reads the clips; the audio output is opened at the first play().
    explicit AudioClipPlayer(QObject *parent = nullptr);

    void play(const char *clipName) override;

private:
    void release();

    std::map<std::string, WaveClip> clips;
    QAudioSink *sink = nullptr; // the last clip's, until it is released
    QTimer releaseTimer;
};
