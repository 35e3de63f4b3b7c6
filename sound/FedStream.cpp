// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/FedStream.h"

#include "sound/ClipFeed.h"

#include <QAudioSink>

namespace {

// What the stream holds ahead of what it plays, at most: the rest of a clip
// that a new one cuts, which plays before the new one. On a busy machine a
// stream that holds less than some 60 ms now and then runs dry in the middle
// of a clip.
constexpr int heldAheadMs = 60;

} // namespace

FedStream::FedStream(const QAudioDevice &device, const QAudioFormat &format)
    : feed(std::make_unique<ClipFeed>())
    , sink(std::make_unique<QAudioSink>(device, format))
{
    sink->setBufferSize(format.bytesForDuration(heldAheadMs * 1000));
    openIfClosed();
}

FedStream::~FedStream() = default;

void FedStream::play(const QByteArray &pcm)
{
    openIfClosed(); // where a server that was away is back
    feed->startClip(pcm);
}

void FedStream::stop()
{
    feed->startClip({});
}

void FedStream::openIfClosed()
{
    if (sink->state() == QAudio::StoppedState)
        sink->start(feed.get());
}
