// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/PulseConnection.h"

#include <QCoreApplication>

#include <pulse/pulseaudio.h>

namespace {

// libpulse's state callback of a connection or a stream: wakes waitUntil()
// to look again.
template<typename Object>
void wakeWaiting(Object *, void *loop)
{
    pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop *>(loop), 0);
}

} // namespace

PulseConnection::PulseConnection()
    : loop(pa_threaded_mainloop_new())
{
    pa_threaded_mainloop_start(loop);
}

PulseConnection::~PulseConnection()
{
    lock();
    disconnect();
    unlock();
    pa_threaded_mainloop_stop(loop);
    pa_threaded_mainloop_free(loop);
}

void PulseConnection::lock()
{
    pa_threaded_mainloop_lock(loop);
}

void PulseConnection::unlock()
{
    pa_threaded_mainloop_unlock(loop);
}

pa_context *PulseConnection::context()
{
    if (current && !PA_CONTEXT_IS_GOOD(pa_context_get_state(current)))
        disconnect();
    if (!current)
        connect();
    return current;
}

void PulseConnection::watch(pa_stream *stream)
{
    pa_stream_set_state_callback(stream, wakeWaiting<pa_stream>, loop);
}

void PulseConnection::wait()
{
    pa_threaded_mainloop_wait(loop);
}

void PulseConnection::connect()
{
    const QByteArray name = QCoreApplication::applicationName().toUtf8();
    current = pa_context_new(pa_threaded_mainloop_get_api(loop), name.constData());
    pa_context_set_state_callback(current, wakeWaiting<pa_context>, loop);
    // A desktop starts its sound server itself; where none runs, the game
    // stays silent rather than start one.
    if (pa_context_connect(current, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
        waitUntil([this] {
            const pa_context_state_t state = pa_context_get_state(current);
            return state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state);
        });
    }
    if (pa_context_get_state(current) != PA_CONTEXT_READY)
        disconnect();
}

void PulseConnection::disconnect()
{
    if (!current)
        return;
    pa_context_set_state_callback(current, nullptr, nullptr);
    pa_context_disconnect(current);
    pa_context_unref(current);
    current = nullptr;
}
