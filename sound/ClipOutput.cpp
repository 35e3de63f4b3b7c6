// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/ClipOutput.h"

#include "sound/ClipNames.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QCoreApplication>
#include <QFile>
#include <QMediaDevices>

#include <algorithm>
#include <iterator>

namespace {

// How long a sink is kept after its clip has ended. Stopping a sink drops
// whatever the sound server still holds of its clip, and its sound can still
// be on the way to the speaker some time after its last byte left the sink.
constexpr int releaseDelayMs = 2000;

// PipeWire starts a stream whose rate divides neither of the rates sound
// cards run at some 150-200 ms late; such a clip is resampled once, ahead.
constexpr int cardRates[] = {44100, 48000};
constexpr int rateForOddClips = 48000;

bool playsPromptlyAtItsRate(const WaveClip &clip)
{
    const int rate = clip.format().sampleRate();
    return std::any_of(std::begin(cardRates), std::end(cardRates), [rate](int card) { return card % rate == 0; });
}

std::optional<WaveClip> readEmbeddedClip(const char *name)
{
    QFile file(QStringLiteral(":/sounds/%1.wav").arg(QLatin1String(name)));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    std::optional<WaveClip> clip = WaveClip::fromWave(file.readAll());
    if (clip && !playsPromptlyAtItsRate(*clip))
        clip = clip->resampled(rateForOddClips);
    return clip;
}

int playingTimeMs(const WaveClip &clip)
{
    return int(clip.format().durationForBytes(clip.pcm().size()) / 1000);
}

} // namespace

ClipOutput::ClipOutput(QObject *parent) : QObject(parent)
{
    for (const char *name : ClipNames::all) {
        if (std::optional<WaveClip> clip = readEmbeddedClip(name))
            clips.emplace(name, std::move(*clip));
    }
    releaseTimer.setSingleShot(true);
    connect(&releaseTimer, &QTimer::timeout, this, &ClipOutput::release);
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
    QMediaDevices::defaultAudioOutput();
}

void ClipOutput::play(const std::string &clipName)
{
    const auto found = clips.find(clipName);
    if (found == clips.end())
        return;
    const WaveClip &clip = found->second;
    release(); // cuts the clip still playing, if any

    // The device is looked up each time, so that the clip goes where the
    // user's sound goes now and never to an output that has gone away.
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull())
        return;
    playing = sinkFor(output, clip.format());
    // Room for the whole clip: it is handed over at once and so plays on
    // even when this thread is busy.
    playing->setBufferSize(clip.pcm().size());
    if (QIODevice *input = playing->start())
        input->write(clip.pcm());
    releaseTimer.start(playingTimeMs(clip) + releaseDelayMs);
}

QAudioSink *ClipOutput::sinkFor(const QAudioDevice &device, const QAudioFormat &format)
{
    for (const KeptSink &kept : sinks) {
        if (kept.deviceId == device.id() && kept.format == format)
            return kept.sink.get();
    }
    sinks.push_back({device.id(), format, std::make_unique<QAudioSink>(device, format)});
    return sinks.back().sink.get();
}

void ClipOutput::release()
{
    releaseTimer.stop();
    if (!playing)
        return;
    playing->stop();
    playing = nullptr;
}
