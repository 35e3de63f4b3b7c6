// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

/// A connection to the sound server through libpulse, which talks to the
/// server on a thread of its own. Every call on the connection or on its
/// streams holds the lock that lock() and unlock() take (a std::lock_guard
/// does). Where libpulse cannot start its thread, there is never a
/// connection, and the game stays silent.
class PulseConnection
{
public:
    PulseConnection();
    ~PulseConnection();

    PulseConnection(const PulseConnection &) = delete;
    PulseConnection &operator=(const PulseConnection &) = delete;

    void lock();
    void unlock();

    /// The connection, made where there is none yet or the server went away
    /// and may be back; null where no server answers.
    pa_context *context();

    /// Makes each state change of `stream` wake waitUntil().
    void watch(pa_stream *stream);

    /// Waits until `done()` holds, looking again at each state change of the
    /// connection and of the streams it watches.
    template<typename Done>
    void waitUntil(Done done)
    {
        while (!done())
            wait();
    }

private:
    void wait();
    void connect();
    void disconnect();

    pa_threaded_mainloop *loop;
    pa_context *current = nullptr;
};
