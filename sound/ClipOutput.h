// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QObject>
#include <QPointer>

#include <map>
#include <memory>
#include <string>
#include <vector>

class QAudioDevice;
class QAudioSink;
#include <QIODevice>

/// Plays the four embedded clips through the default audio output, one at a
/// time, on the thread it lives in. Without an audio output it stays silent.
///
/// Opening a stream takes the sound server tens of ms (PipeWire's PulseAudio
/// server most), too long between a shot and its sound. So each output has
/// two streams, opened ahead and taking turns: a clip goes into the one
/// waiting, and the one that played the last clip is closed at once, which
/// cuts that clip, and opened again to wait for the next. Every clip has the
/// same format and length (silence after its end), so one stream takes any.
/// With Qt 6.8 a stream is opened as its clip plays (see opensAhead).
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
    /// A stream and what writes into it, open or not.
    struct Stream {
        std::unique_ptr<QAudioSink> sink;
        /// Owned by the sink, which deletes it as the stream fails or closes.
        QPointer<QIODevice> input;
    };

    /// The two streams of one output device, made once and kept for this
    /// object's life: the sound library (Qt 6.4 with PipeWire's PulseAudio
    /// server) may still report to a stopped sink from its own thread.
    struct Output {
        QByteArray deviceId;
        Stream streams[2];
        int waiting = 0; /**< the stream that takes the next clip */
    };

    Output &outputFor(const QAudioDevice &device);
    void open(Stream &stream);
    void cutPlaying();

    QAudioFormat format;
    std::map<std::string, QByteArray> clips; /**< each as long as the longest */
    std::vector<std::unique_ptr<Output>> outputs;
    Stream *playing = nullptr; /**< the stream of the last clip */
};
