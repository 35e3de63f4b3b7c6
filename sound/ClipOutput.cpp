// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/ClipOutput.h"

#include "sound/ClipNames.h"
#include "sound/WaveClip.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QCoreApplication>
#include <QFile>
#include <QMediaDevices>

#include <algorithm>
#include <optional>

namespace {

// Every clip is played at this rate, one that sound cards run at: PipeWire
// starts a stream whose rate divides neither 44.1 nor 48 kHz some 150-200 ms
// late, and one rate lets one stream play every clip.
constexpr int playingRate = 48000;

// Qt 6.8 drains a stream each time it runs dry, and PipeWire's PulseAudio
// server runs a waiting stream dry at once and again and again: a clip
// written into it then starts late or plays twice. There a stream is opened
// for its clip, when it plays.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
constexpr bool opensAhead = false;
#else
constexpr bool opensAhead = true;
#endif

std::optional<WaveClip> readEmbeddedClip(const char *name)
{
    QFile file(QStringLiteral(":/sounds/%1.wav").arg(QLatin1String(name)));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    std::optional<WaveClip> clip = WaveClip::fromWave(file.readAll());
    if (clip && clip->format().sampleRate() != playingRate)
        clip = clip->resampled(playingRate);
    return clip;
}

} // namespace

ClipOutput::ClipOutput(QObject *parent)
    : QObject(parent)
{
    qsizetype longest = 0;
    for (const char *name : ClipNames::all) {
        if (std::optional<WaveClip> clip = readEmbeddedClip(name)) {
            format = clip->format();
            longest = std::max(longest, clip->pcm().size());
            clips.emplace(name, clip->pcm());
        }
    }
    // A stream starts to play once it holds as much as it was opened for:
    // every clip fills it, the shorter ones with silence after their end.
    for (auto &[name, pcm] : clips)
        pcm.append(longest - pcm.size(), '\0');
}

ClipOutput::~ClipOutput()
{
    // Deleting a sink runs this thread's pending events (Qt 6.4 with
    // PulseAudio). A thread that ends deletes this before the clips still
    // queued for it, which would then run on it half torn down, as the sinks
    // go: they are dropped first.
    QCoreApplication::removePostedEvents(this);
}

void ClipOutput::connectToServer()
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (!device.isNull() && !clips.empty())
        outputFor(device);
}

void ClipOutput::play(const std::string &clipName)
{
    const auto found = clips.find(clipName);
    if (found == clips.end())
        return;
    // The device is looked up each time, so that the clip goes where the
    // user's sound goes now and never to an output that has gone away.
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        cutPlaying();
        return;
    }
    Output &output = outputFor(device);
    Stream &next = output.streams[output.waiting];
    output.waiting = 1 - output.waiting;
    if (!next.input || !opensAhead)
        open(next); // also where a server that was away is back
    if (next.input)
        next.input->write(found->second);
    // Cut only now: opening the cut clip's stream again takes a while.
    cutPlaying();
    playing = &next;
}

ClipOutput::Output &ClipOutput::outputFor(const QAudioDevice &device)
{
    for (const std::unique_ptr<Output> &output : outputs) {
        if (output->deviceId == device.id())
            return *output;
    }
    auto output = std::make_unique<Output>();
    output->deviceId = device.id();
    for (Stream &stream : output->streams) {
        stream.sink = std::make_unique<QAudioSink>(device, format);
        // Room for a whole clip: it is handed over at once and so plays on
        // even when this thread is busy.
        stream.sink->setBufferSize(clips.begin()->second.size());
        if (opensAhead)
            open(stream);
    }
    outputs.push_back(std::move(output));
    return *outputs.back();
}

void ClipOutput::open(Stream &stream)
{
    stream.input = stream.sink->start();
}

// Closing a stream drops what the server still holds of it. Qt 6.8's stop()
// first waits for the stream to play out, up to a whole clip; its reset()
// closes at once, as Qt 6.4's stop() does.
void ClipOutput::cutPlaying()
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
