// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/ClipOutput.h"

#include "sound/ClipNames.h"
#include "sound/WaveClip.h"

#include <QAudioDevice>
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
    // Every clip fills a stream opened for the longest (see
    // AlternatingStreams), the shorter ones with silence after their end.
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
    Output *const next = device.isNull() ? nullptr : &outputFor(device);
    if (playing && playing != next)
        playing->streams->stop();
    playing = next;
    if (next)
        next->streams->play(found->second);
}

ClipOutput::Output &ClipOutput::outputFor(const QAudioDevice &device)
{
    for (const std::unique_ptr<Output> &output : outputs) {
        if (output->deviceId == device.id())
            return *output;
    }
    auto output = std::make_unique<Output>();
    output->deviceId = device.id();
    output->streams = std::make_unique<AlternatingStreams>(device, format, clips.begin()->second.size());
    outputs.push_back(std::move(output));
    return *outputs.back();
}
