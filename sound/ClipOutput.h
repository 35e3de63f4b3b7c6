// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound/WaveClip.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QObject>
#include <QTimer>

#include <map>
#include <memory>
#include <string>
#include <vector>

class QAudioDevice;
class QAudioSink;

/// Plays the four embedded clips through the default audio output, one at a
/// time, on the thread it lives in. Without an audio output it stays silent.
class ClipOutput : public QObject
{
    Q_OBJECT

public:
    /// Reads the clips.
    explicit ClipOutput(QObject *parent = nullptr);
    ~ClipOutput() override;

    /// Connects to the sound server, which takes a few ms, tens of ms on a
    /// busy machine: done ahead, it stays out of the first clip.
    void connectToServer();

    /// Starts the named clip, cutting the one still playing. Unknown names
    /// are ignored.
    void play(const std::string &clipName);

private:
    /// A sink for one output and one format, made once and kept: the sound
    /// library (Qt 6.4 with PipeWire's PulseAudio server) may still report
    /// to a stopped sink from its own thread, so a sink is never deleted
    /// while this lives.
    struct KeptSink {
        QByteArray deviceId;
        QAudioFormat format;
        std::unique_ptr<QAudioSink> sink;
    };

    QAudioSink *sinkFor(const QAudioDevice &device, const QAudioFormat &format);
    void release();

    std::map<std::string, WaveClip> clips;
    std::vector<KeptSink> sinks;
    QAudioSink *playing = nullptr; /**< the last clip's sink, until it is released */
    QTimer releaseTimer{this};     /**< a child, so that it moves along with this */
};
