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

#include "sound/AlternatingStreams.h"

class QAudioDevice;

/// Plays the four embedded clips through the default audio output, one at a
/// time, on the thread it lives in. Without an audio output it stays silent.
///
/// Each output device gets its streams as it is first used, and keeps them
/// open for this object's life (see AlternatingStreams).
class ClipOutput : public QObject
{
    Q_OBJECT

public:
    /// Reads the clips.
    explicit ClipOutput(QObject *parent = nullptr);
    ~ClipOutput() override;

    /// Connects to the sound server and opens the default output's streams,
    /// which takes tens of ms: done ahead, it stays out of the first clip.
    void connectToServer();

    /// Starts the named clip, cutting the one still playing. Unknown names
    /// are ignored.
    void play(const std::string &clipName);

private:
    /// The streams of one output device, made once and kept for this
    /// object's life: the sound library (Qt 6.4 with PipeWire's PulseAudio
    /// server) may still report to a stopped sink from its own thread.
    struct Output {
        QByteArray deviceId;
        std::unique_ptr<AlternatingStreams> streams;
    };

    Output &outputFor(const QAudioDevice &device);

    QAudioFormat format;
    std::map<std::string, QByteArray> clips; /**< each as long as the longest */
    std::vector<std::unique_ptr<Output>> outputs;
    Output *playing = nullptr; /**< the output of the last clip */
};
