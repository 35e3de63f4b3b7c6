// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/PulseStream.h"

#include "sound/PulseConnection.h"

#include <pulse/pulseaudio.h>

#include <mutex>
#include <utility>

namespace {

// How far the server plays ahead of the speaker, which a new clip waits
// for: short enough not to be heard, long enough for a busy machine.
constexpr int playingAheadUs = 20'000;

void forget(pa_operation *operation)
{
    if (operation)
        pa_operation_unref(operation);
}

// A stream with the role "game", which a desktop's policies (lowering other
// sound during a call, say) may treat as such.
pa_stream *newGameStream(pa_context *context, const pa_sample_spec &spec)
{
    pa_proplist *const properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
    pa_stream *const stream =
        pa_stream_new_with_proplist(context, "Sound effects", &spec, nullptr, properties);
    pa_proplist_free(properties);
    return stream;
}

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

void PulseStream::play(const QByteArray &pcm, Clock::time_point deadline)
{
    std::lock_guard guard(connection);
    // Opening may have waited long on the server.
    if (!openIfClosed() || Clock::now() > deadline)
        return;
    // The clip goes to the server once it has answered: one that answers
    // late would play every clip written meanwhile.
    waitingClip = pcm;
    waitingClipDeadline = deadline;
    if (pa_operation *const drop = pa_stream_flush(stream, lastClipDropped, this)) {
        ++unansweredDrops;
        pa_operation_unref(drop);
    }
}

void PulseStream::rest()
{
    std::lock_guard guard(connection);
    if (resting || !stream || pa_stream_get_state(stream) != PA_STREAM_READY)
        return;
    forget(pa_stream_cork(stream, 1, nullptr, nullptr));
    resting = true;
}

// Open, or opened again where the server went away and is back.
bool PulseStream::openIfClosed()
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
    stream = newGameStream(context, spec);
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
    resting = true;
    const auto flags = pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_START_CORKED);
    if (pa_stream_connect_playback(stream, nullptr, &buffer, flags, nullptr, nullptr) >= 0) {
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
    waitingClip.clear();
    unansweredDrops = 0;
    if (!stream)
        return;
    pa_stream_set_state_callback(stream, nullptr, nullptr);
    pa_stream_disconnect(stream);
    pa_stream_unref(stream);
    stream = nullptr;
}

// libpulse's answer to a flush, on its own thread with the lock held.
void PulseStream::lastClipDropped(pa_stream *, int success, void *self)
{
    static_cast<PulseStream *>(self)->startWaitingClip(success != 0);
}

// The server answers in order: the answer to the last flush starts the clip
// asked for last, if it is still due; those before it start nothing.
void PulseStream::startWaitingClip(bool dropped)
{
    if (--unansweredDrops > 0 || !dropped || waitingClip.isEmpty())
        return;
    const QByteArray clip = std::exchange(waitingClip, QByteArray());
    if (Clock::now() > waitingClipDeadline)
        return;
    pa_stream_write(stream, clip.constData(), size_t(clip.size()), nullptr, 0, PA_SEEK_RELATIVE);
    if (resting) {
        forget(pa_stream_cork(stream, 0, nullptr, nullptr));
        resting = false;
    }
    // Where the server waits for more than a clip before it starts a stream
    // (a user's long PULSE_LATENCY_MSEC, a sink with a long fixed latency),
    // the clip would never start.
    forget(pa_stream_trigger(stream, nullptr, nullptr));
}
