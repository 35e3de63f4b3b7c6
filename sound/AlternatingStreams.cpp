// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/AlternatingStreams.h"

#include <QAudioSink>

AlternatingStreams::AlternatingStreams(const QAudioDevice &device, const QAudioFormat &format,
                                       qsizetype clipBytes)
{
    for (Stream &stream : streams) {
        stream.sink = std::make_unique<QAudioSink>(device, format);
        // Room for a whole clip: it is handed over at once and so plays on
        // even when this thread is busy.
        stream.sink->setBufferSize(clipBytes);
        open(stream);
    }
}

AlternatingStreams::~AlternatingStreams() = default;

void AlternatingStreams::play(const QByteArray &pcm)
{
    Stream &next = streams[waiting];
    waiting = 1 - waiting;
    if (!next.input)
        open(next); // where a server that was away is back
    if (next.input)
        next.input->write(pcm);
    // Cut only now: opening the cut clip's stream again takes a while.
    stop();
    playing = &next;
}

// Closing a stream drops what the server still holds of it.
void AlternatingStreams::stop()
{
    if (!playing)
        return;
    playing->sink->stop();
    open(*playing);
    playing = nullptr;
}

void AlternatingStreams::open(Stream &stream)
{
    stream.input = stream.sink->start();
}
