// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/ClipOutput.h"

#include "sound/ClipNames.h"
#include "sound/PulseStream.h"
#include "sound/WaveClip.h"

#include <QFile>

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
    if (clip && clip->sampleRate() != playingRate)
        clip = clip->resampled(playingRate);
    return clip;
}

} // namespace

ClipOutput::ClipOutput(QObject *parent)
    : QObject(parent)
{
    for (const char *name : ClipNames::all) {
        if (std::optional<WaveClip> clip = readEmbeddedClip(name))
            clips.emplace(name, clip->pcm());
    }
}

ClipOutput::~ClipOutput() = default;

void ClipOutput::connectToServer()
{
    if (!stream && !clips.empty())
        stream = std::make_unique<PulseStream>(connection, playingRate);
}

void ClipOutput::play(const std::string &clipName)
{
    const auto found = clips.find(clipName);
    if (found == clips.end())
        return;
    connectToServer();
    if (stream)
        stream->play(found->second);
}
