// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QPointer>

#include <memory>

class QAudioDevice;
class QAudioFormat;
class QAudioSink;
class QIODevice;

/// The clips' way to one output device: two streams, opened ahead and taking
/// turns. A clip goes into the one waiting, and the one that
/// played the last clip is closed at once, which cuts that clip, and opened
/// again to wait for the next. Every clip must have the same length, which
/// fills a stream: a stream starts to play once it holds as much as it was
/// opened for.
///
/// Opening a stream takes the sound server tens of ms, PipeWire's PulseAudio
/// server most: too long between a shot and its sound. With Qt 6.8 a stream
/// is opened as its clip plays (see opensAhead).
class AlternatingStreams
{
public:
    AlternatingStreams(const QAudioDevice &device, const QAudioFormat &format, qsizetype clipBytes);
    ~AlternatingStreams();

    /// Starts `pcm`, cutting the clip this output still plays.
    void play(const QByteArray &pcm);
    /// Cuts the clip this output still plays.
    void stop();

private:
    /// A stream and what writes into it, open or not.
    struct Stream {
        std::unique_ptr<QAudioSink> sink;
        /// Owned by the sink, which deletes it as the stream fails or closes.
        QPointer<QIODevice> input;
    };

    static void open(Stream &stream);

    Stream streams[2];
    int waiting = 0;           /**< the stream that takes the next clip */
    Stream *playing = nullptr; /**< the stream of the last clip */
};
