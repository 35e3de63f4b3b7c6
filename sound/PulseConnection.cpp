// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/PulseConnection.h"

#include <pulse/pulseaudio.h>

#include <memory>

namespace {

// What the sound server and every mixer show for the game's sound, the same
// in every run, so that the volume a player sets for the game is kept. A
// player's own PULSE_PROP_OVERRIDE_application.* still win: libpulse reads
// them over these as it connects.
constexpr const char *identity[][2] = {
    {PA_PROP_APPLICATION_NAME, "Skerrow"},
    {PA_PROP_APPLICATION_ID, "org.orlet.Skerrow"},
    {PA_PROP_APPLICATION_ICON_NAME, "org.orlet.Skerrow"},
};

struct FreeProplist {
    void operator()(pa_proplist *list) const { pa_proplist_free(list); }
};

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
    if (loop && pa_threaded_mainloop_start(loop) < 0) {
        pa_threaded_mainloop_free(loop);
        loop = nullptr;
    }
}

PulseConnection::~PulseConnection()
{
    if (!loop)
        return;
    lock();
    disconnect();
    unlock();
    pa_threaded_mainloop_stop(loop);
    pa_threaded_mainloop_free(loop);
}

void PulseConnection::lock()
{
    if (loop)
        pa_threaded_mainloop_lock(loop);
}

void PulseConnection::unlock()
{
    if (loop)
        pa_threaded_mainloop_unlock(loop);
}

pa_context *PulseConnection::context()
{
    if (!loop)
        return nullptr;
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
    const std::unique_ptr<pa_proplist, FreeProplist> properties(pa_proplist_new());
    for (const auto &[key, value] : identity)
        pa_proplist_sets(properties.get(), key, value);
    current = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop), nullptr, properties.get());
    if (!current)
        return;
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
