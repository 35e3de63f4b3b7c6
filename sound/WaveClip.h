// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

#include <optional>

/// One mono PCM clip read from a RIFF WAVE file: its format and its samples,
/// always 16-bit signed.
///
/// 8-bit clips are widened as they are read. A sound server fills the time
/// around and after a stream's data with zero bytes (PipeWire's PulseAudio
/// server does), which is silence for signed samples only: for 8-bit
/// unsigned ones it is full negative scale, a thump when a clip ends.
class WaveClip
{
public:
    /// Reads a RIFF WAVE file holding one channel of 8-bit (unsigned) or
    /// 16-bit (signed) PCM; 8-bit samples u become (u - 128) * 256. Chunks other than "fmt " and "data" are
    /// skipped. Anything else, a clip without sound, and any file whose sizes do not add up give nothing.
    static std::optional<WaveClip> fromWave(const QByteArray &file);

    /// Samples a second, each 16-bit signed, of one channel.
    int sampleRate() const { return rate; }

    /// The sound data, whole frames only.
    QByteArray pcm() const { return samples; }

    /// The same sound at another sample rate, by linear interpolation: the
    /// first sample stays, and the clip lasts as long, to within a sample.
    WaveClip resampled(int newRate) const;

private:
    WaveClip(int sampleRate, const QByteArray &pcm)
        : rate(sampleRate)
        , samples(pcm)
    {
    }

    int rate;
    QByteArray samples;
};
