// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

#include <pulse/sample.h>

#include <chrono>

class PulseConnection;
struct pa_stream;

/// The clips' stream to the default output, opened once and kept open. A
/// clip is handed to the server whole, so it plays on however busy this
/// thread is, and a new clip first drops what the server still holds of the
/// last one, which cuts it at once.
///
/// Opening a stream takes a sound server up to tens of ms, PipeWire's
/// PulseAudio server most; with the stream open, a clip starts within the
/// few ms the server plays ahead. Between clips the stream rests (is
/// corked), so that the server and the sound card may rest too.
class PulseStream
{
public:
    using Clock = std::chrono::steady_clock;

    /// Opens the stream for 16-bit mono sound of `sampleRate`, resting.
    PulseStream(PulseConnection &connection, int sampleRate);
    ~PulseStream();

    PulseStream(const PulseStream &) = delete;
    PulseStream &operator=(const PulseStream &) = delete;

    /// Starts `pcm`, cutting the clip this stream still plays, once the
    /// server has dropped that one. A clip the server cannot take by
    /// `deadline` is dropped: a server that stops answering for a while
    /// would otherwise play every clip asked for meanwhile as it wakes.
    void play(const QByteArray &pcm, Clock::time_point deadline);
    /// Pauses the stream until the next clip, which lets the output rest.
    void rest();

private:
    bool openIfClosed();
    void open();
    void close();
    void startWaitingClip(bool dropped);
    static void lastClipDropped(pa_stream *stream, int success, void *self);

    PulseConnection &connection;
    const pa_sample_spec spec;
    pa_stream *stream = nullptr;
    bool resting = true;
    QByteArray waitingClip; /**< asked for, until the server has dropped the last one */
    Clock::time_point waitingClipDeadline;
    int unansweredDrops = 0;
};
