// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/PulseStream.h"

#include "sound/PulseConnection.h"

#include <pulse/pulseaudio.h>

#include <mutex>

namespace {

// How far the server plays ahead of the speaker, which a new clip waits
// for: short enough not to be heard, long enough for a busy machine.
constexpr int playingAheadUs = 20'000;

} // namespace

PulseStream::PulseStream(PulseConnection &connection, int sampleRate)
    : connection(connection)
    , spec{PA_SAMPLE_S16LE, quint32(sampleRate), 1}
{
    std::lock_guard guard(connection);
    open();
}

PulseStream::~PulseStream()
{
    std::lock_guard guard(connection);
    close();
}

void PulseStream::play(const QByteArray &pcm)
{
    std::lock_guard guard(connection);
    if (!isOpen())
        return;
    dropWhatTheServerHolds();
    pa_stream_write(stream, pcm.constData(), size_t(pcm.size()), nullptr, 0, PA_SEEK_RELATIVE);
}

void PulseStream::stop()
{
    std::lock_guard guard(connection);
    if (stream && pa_stream_get_state(stream) == PA_STREAM_READY)
        dropWhatTheServerHolds();
}

// Open, or opened again where the server went away and is back.
bool PulseStream::isOpen()
{
    if (stream && !PA_STREAM_IS_GOOD(pa_stream_get_state(stream)))
        close();
    if (!stream)
        open();
    return stream && pa_stream_get_state(stream) == PA_STREAM_READY;
}

void PulseStream::open()
{
    pa_context *const context = connection.context();
    if (!context)
        return;
    stream = pa_stream_new(context, "Sound effects", &spec, nullptr);
    if (!stream)
        return;
    connection.watch(stream);
    // The server's own choice for the rest. A clip is longer than what
    // plays ahead; the server holds it all the same.
    pa_buffer_attr buffer;
    buffer.maxlength = quint32(-1);
    buffer.tlength = quint32(pa_usec_to_bytes(playingAheadUs, &spec));
    buffer.prebuf = quint32(-1);
    buffer.minreq = quint32(-1);
    buffer.fragsize = quint32(-1);
    // No device named: the server plays the stream on the default output,
    // and moves it there as the user switches, to headphones say.
    if (pa_stream_connect_playback(stream, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr)
        >= 0) {
        connection.waitUntil([this] {
            const pa_stream_state_t state = pa_stream_get_state(stream);
            return state == PA_STREAM_READY || !PA_STREAM_IS_GOOD(state);
        });
    }
    if (pa_stream_get_state(stream) != PA_STREAM_READY)
        close();
}

void PulseStream::close()
{
    if (!stream)
        return;
    pa_stream_set_state_callback(stream, nullptr, nullptr);
    pa_stream_disconnect(stream);
    pa_stream_unref(stream);
    stream = nullptr;
}

// Drops what the server holds of this stream and has not yet played: the
// clip stops at once, and what is written next is heard next.
void PulseStream::dropWhatTheServerHolds()
{
    if (pa_operation *const flush = pa_stream_flush(stream, nullptr, nullptr))
        pa_operation_unref(flush);
}
