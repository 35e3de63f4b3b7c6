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

// How late a clip may start after its shot and still be heard as its echo.
constexpr std::chrono::milliseconds latestStart{200};

// How long after a clip's end the stream rests: longer than a player's pause
// between shots in a brisk game, so that the stream is not paused and woken
// between most shots.
constexpr std::chrono::milliseconds restAfterClip{3000};

std::chrono::milliseconds playingTime(const QByteArray &pcm)
{
    return std::chrono::milliseconds(qint64(pcm.size()) / qint64(sizeof(qint16)) * 1000 / playingRate);
}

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
    , restTimer(this)
{
    restTimer.setSingleShot(true);
    connect(&restTimer, &QTimer::timeout, this, [this] {
        if (stream)
            stream->rest();
    });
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

void ClipOutput::play(const std::string &clipName, std::chrono::steady_clock::time_point requestedAt)
{
    const auto found = clips.find(clipName);
    const auto deadline = requestedAt + latestStart;
    if (found == clips.end() || std::chrono::steady_clock::now() > deadline)
        return;
    connectToServer();
    if (!stream)
        return;
    stream->play(found->second, deadline);
    restTimer.start(playingTime(found->second) + restAfterClip);
}
