// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAudioFormat>
#include <QByteArray>

#include <optional>

/// One mono PCM clip read from a RIFF WAVE file: its format and its samples.
class WaveClip
{
public:
    /// Reads a RIFF WAVE file holding one channel of 8-bit (unsigned) or
    /// 16-bit (signed) PCM. Chunks other than "fmt " and "data" are skipped.
    /// Anything else, a clip without sound, and any file whose sizes do not
    /// add up give nothing.
    static std::optional<WaveClip> fromWave(const QByteArray &file);

    /// Sample rate, one channel, UInt8 or Int16.
    QAudioFormat format() const { return audioFormat; }

    /// The sound data, whole frames only.
    QByteArray pcm() const { return samples; }

private:
    WaveClip(const QAudioFormat &format, const QByteArray &pcm) : audioFormat(format), samples(pcm) {}

    QAudioFormat audioFormat;
    QByteArray samples;
};
