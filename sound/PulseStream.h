// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

#include <pulse/sample.h>

class PulseConnection;
struct pa_stream;

/// The clips' stream to the default output, opened once and kept open. A
/// clip is handed to the server whole, so it plays on however busy this
/// thread is, and a new clip first drops what the server still holds of the
/// last one, which cuts it at once.
///
/// Opening a stream takes a sound server up to tens of ms, PipeWire's
/// PulseAudio server most; with the stream open, a clip starts within the
/// few ms the server plays ahead.
class PulseStream
{
public:
    /// Opens the stream for 16-bit mono sound of `sampleRate`.
    PulseStream(PulseConnection &connection, int sampleRate);
    ~PulseStream();

    PulseStream(const PulseStream &) = delete;
    PulseStream &operator=(const PulseStream &) = delete;

    /// Starts `pcm`, cutting the clip this stream still plays.
    void play(const QByteArray &pcm);
    /// Cuts the clip this stream still plays.
    void stop();

private:
    bool isOpen();
    void open();
    void close();
    void dropWhatTheServerHolds();

    PulseConnection &connection;
    const pa_sample_spec spec;
    pa_stream *stream = nullptr;
};
