// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

class ClipFeed;
class QAudioDevice;
class QAudioFormat;
class QAudioSink;
class QByteArray;

/// The clips' way to one output device from Qt 6.8 on: one stream, opened
/// ahead and kept open, that reads the clips from a feed. A new clip takes the
/// old one's place in the feed, which cuts the old one once the little the
/// stream holds of it has played.
///
/// Opening a stream takes the sound server tens of ms, PipeWire's PulseAudio
/// server most: too long between a shot and its sound. A stream opened ahead
/// must never be written to and left to run dry, as Qt 6.8 then drains it,
/// and PipeWire's PulseAudio server takes nothing more into a drained stream
/// until it is closed; a stream that reads from a source never at its end is
/// not drained.
class FedStream
{
public:
    FedStream(const QAudioDevice &device, const QAudioFormat &format);
    ~FedStream();

    /// Starts `pcm`, cutting the clip this output still plays.
    void play(const QByteArray &pcm);
    /// Cuts the clip this output still plays.
    void stop();

private:
    void openIfClosed();

    std::unique_ptr<ClipFeed> feed;
    std::unique_ptr<QAudioSink> sink; /**< reads feed, so goes first */
};
