#pragma once

#include "sound/ClipPlayer.h"

#include <QObject>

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
    /// Stops the sound thread, or leaves it behind if it is stuck.
    ~AudioClipPlayer() override;

    /// Hands the clip's name over to the sound thread and returns at once.
    void play(const char *clipName) override;

private:
    QThread *soundThread;
    ClipOutput *output; // lives on the sound thread
};
