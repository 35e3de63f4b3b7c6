#pragma once

#include "sound/ClipPlayer.h"
#include "sound/ClipOutput.h"

#include <QObject>

/// Plays the four embedded clips through the default audio output, one at a
/// time. Without an audio output it stays silent.
class AudioClipPlayer : public QObject, public ClipPlayer
{
    Q_OBJECT
    Q_INTERFACES(ClipPlayer)

public:
    /// Reads the clips. The sound server is connected to once the event loop
    /// runs; a clip's output is opened when it plays.
    explicit AudioClipPlayer(QObject *parent = nullptr);

    void play(const char *clipName) override;

private:
    ClipOutput output{this};
};
