// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/WaveClip.h"

#include <QtEndian>

#include <cmath>

namespace {

// Turns the bytes of a RIFF WAVE file into a clip of 16-bit little-endian samples, and makes
// copies of a clip at other rates. Reading walks the chunks once and judges format and data
// together only after the walk, so either may come first. 8-bit data is widened at the very end,
// which leaves resampling one sample size to handle.
constexpr int widenedSampleSize = 2;

constexpr qsizetype chunkHeaderSize = 8;
constexpr qsizetype pcmFormatSize = 16;

quint32 readUInt32(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 readUInt16(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

/// What a clip's "fmt " chunk says.
struct PcmFormat {
    int sampleRate;
    int bytesPerSample;
};

/// The "fmt " chunk's body; nothing unless it is mono PCM of 8 or 16 bits
/// with a block align and byte rate that match.
std::optional<PcmFormat> formatFromChunk(const QByteArray &file, qsizetype body, qsizetype size)
{
    if (size < pcmFormatSize)
        return std::nullopt;
    const quint16 formatTag = readUInt16(file, body);
    const quint16 channels = readUInt16(file, body + 2);
    const quint32 sampleRate = readUInt32(file, body + 4);
    const quint32 byteRate = readUInt32(file, body + 8);
    const quint16 blockAlign = readUInt16(file, body + 12);
    const quint16 bitsPerSample = readUInt16(file, body + 14);
    const bool pcmMono = formatTag == 1 && channels == 1;
    const bool knownDepth = bitsPerSample == 8 || bitsPerSample == 16;
    if (!pcmMono || !knownDepth || sampleRate == 0 || sampleRate > 1000000)
        return std::nullopt;
    // With one channel a block is one sample: 22050 Hz at 16 bits needs a block align of 2 and a
    // byte rate of 44100. The rate limit above keeps the product from overflowing.
    if (blockAlign != bitsPerSample / 8 || byteRate != sampleRate * blockAlign)
        return std::nullopt;
    return PcmFormat{int(sampleRate), bitsPerSample / 8};
}

/// 8-bit unsigned samples as 16-bit signed ones of the same sound: silence
/// becomes 0 instead of 128.
QByteArray widened(const QByteArray &unsignedBytes)
{
    QByteArray samples(unsignedBytes.size() * widenedSampleSize, Qt::Uninitialized);
    for (qsizetype i = 0; i < unsignedBytes.size(); ++i) {
        // The cast matters where char is signed: byte 200 would read as -56. 0 gives -32768 and
        // 255 gives 32512, so the product fits 16 bits.
        const auto sample = qint16((static_cast<unsigned char>(unsignedBytes[i]) - 128) * 256);
        qToLittleEndian(sample, samples.data() + i * widenedSampleSize);
    }
    return samples;
}

} // namespace

std::optional<WaveClip> WaveClip::fromWave(const QByteArray &file)
{
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return std::nullopt;
    // The size field leaves out the 8 bytes up to its own end. The sum is 64-bit, so a size near 4
    // GiB cannot wrap past the check; bytes after riffEnd are ignored.
    const qint64 riffEnd = chunkHeaderSize + qint64(readUInt32(file, 4));
    if (riffEnd > file.size())
        return std::nullopt;

    std::optional<PcmFormat> format;
    std::optional<QByteArray> data;
    qint64 at = 12;
    while (at + chunkHeaderSize <= riffEnd) {
        const QByteArray id = file.mid(at, 4);
        const qint64 size = readUInt32(file, at + 4);
        const qint64 body = at + chunkHeaderSize;
        // Checked before the body is read: formatFromChunk looks only at the size it is given.
        if (body + size > riffEnd)
            return std::nullopt;
        if (id == "fmt ") {
            format = formatFromChunk(file, body, size);
            if (!format)
                return std::nullopt;
        } else if (id == "data") {
            data = file.mid(body, size);
        }
        // A 5-byte body moves the walk on by 14. An odd last chunk without its pad byte ends it
        // one past riffEnd, which is accepted.
        at = body + size + (size & 1); // chunks are padded to even sizes
    }
    if (!format || !data || data->isEmpty() || data->size() % format->bytesPerSample != 0)
        return std::nullopt;
    if (format->bytesPerSample == 1)
        data = widened(*data);
    return WaveClip(format->sampleRate, *data);
}

WaveClip WaveClip::resampled(int newRate) const
{
    const qsizetype count = samples.size() / widenedSampleSize;
    const auto sampleAt = [this](qsizetype index) {
        return qFromLittleEndian<qint16>(samples.constData() + index * widenedSampleSize);
    };
    const double step = double(rate) / newRate;
    // Keeps the last position on or before the last sample: 4 samples taken from 22050 to 44100 Hz
    // give a step of 0.5 and 3 / 0.5 + 1 = 7 results, at positions 0 to 3.
    const auto resultCount = qsizetype(double(count - 1) / step) + 1;
    QByteArray result(resultCount * widenedSampleSize, Qt::Uninitialized);
    for (qsizetype i = 0; i < resultCount; ++i) {
        const double position = double(i) * step;
        const auto index = qsizetype(position);
        const double fraction = position - double(index);
        // The last sample has no successor, so it serves as its own.
        const double next = index + 1 < count ? sampleAt(index + 1) : sampleAt(index);
        const auto sample = qint16(std::lround(sampleAt(index) * (1.0 - fraction) + next * fraction));
        qToLittleEndian(sample, result.data() + i * widenedSampleSize);
    }
    return WaveClip(newRate, result);
}
