// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QObject>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sound/PulseConnection.h"

class PulseStream;
class QAudioDevice;

/// Plays the four embedded clips through the default audio output, one at a
/// time, on the thread it lives in. Without an audio output it stays silent.
///
/// Each output device gets its stream as it is first used, and keeps it open
/// for this object's life (see PulseStream).
class ClipOutput : public QObject
{
    Q_OBJECT

public:
    /// Reads the clips.
    explicit ClipOutput(QObject *parent = nullptr);
    ~ClipOutput() override;

    /// Connects to the sound server and opens the default output's stream,
    /// which takes tens of ms: done ahead, it stays out of the first clip.
    void connectToServer();

    /// Starts the named clip, cutting the one still playing. Unknown names
    /// are ignored.
    void play(const std::string &clipName);

private:
    PulseStream &streamFor(const QAudioDevice &device);

    QAudioFormat format;
    std::map<std::string, QByteArray> clips;
    PulseConnection connection; /**< outlives the streams */
    std::vector<std::unique_ptr<PulseStream>> streams;
    PulseStream *playing = nullptr; /**< the stream of the last clip */
};
