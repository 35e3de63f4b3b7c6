// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/AlternatingStreams.h"

#include <QAudioSink>

namespace {

// Qt 6.8 drains a stream each time it runs dry, and PipeWire's PulseAudio
// server runs a waiting stream dry at once and again and again: a clip
// written into it then starts late or plays twice. There a stream is opened
// for its clip, when it plays.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
constexpr bool opensAhead = false;
#else
constexpr bool opensAhead = true;
#endif

} // namespace

AlternatingStreams::AlternatingStreams(const QAudioDevice &device, const QAudioFormat &format,
                                       qsizetype clipBytes)
{
    for (Stream &stream : streams) {
        stream.sink = std::make_unique<QAudioSink>(device, format);
        // Room for a whole clip: it is handed over at once and so plays on
        // even when this thread is busy.
        stream.sink->setBufferSize(clipBytes);
        if (opensAhead)
            open(stream);
    }
}

AlternatingStreams::~AlternatingStreams() = default;

void AlternatingStreams::play(const QByteArray &pcm)
{
    Stream &next = streams[waiting];
    waiting = 1 - waiting;
    if (!next.input || !opensAhead)
        open(next); // where a server that was away is back
    if (next.input)
        next.input->write(pcm);
    // Cut only now: opening the cut clip's stream again takes a while.
    stop();
    playing = &next;
}

// Closing a stream drops what the server still holds of it. Qt 6.8's stop()
// first waits for the stream to play out, up to a whole clip; its reset()
// closes at once, as Qt 6.4's stop() does.
void AlternatingStreams::stop()
{
    if (!playing)
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    playing->sink->reset();
#else
    playing->sink->stop();
#endif
    if (opensAhead)
        open(*playing);
    playing = nullptr;
}

void AlternatingStreams::open(Stream &stream)
{
    stream.input = stream.sink->start();
}
