// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

// Where the fields of a RIFF WAVE file lie, for the tests that build such
// files or read them byte by byte. A file is one RIFF chunk holding "WAVE"
// and then the other chunks; every chunk is a 4-byte id, a 4-byte size and
// that many bytes of body. The clips' "fmt " chunk comes first, PCM-sized.
namespace WaveLayout {

// Within any chunk, from its start.
constexpr qsizetype idSize = 4;
constexpr qsizetype sizeField = idSize;
constexpr qsizetype headerSize = sizeField + 4; /**< where the body starts */

// Within the file.
constexpr qsizetype riffSize = sizeField; /**< counts the bytes after the RIFF header */
constexpr qsizetype waveId = headerSize;
constexpr qsizetype fmtChunk = waveId + idSize;
constexpr qsizetype fmtSize = fmtChunk + sizeField;
constexpr qsizetype fmtBody = fmtChunk + headerSize;
constexpr qsizetype formatTag = fmtBody;
constexpr qsizetype channels = fmtBody + 2;
constexpr qsizetype sampleRate = fmtBody + 4;
constexpr qsizetype byteRate = fmtBody + 8;
constexpr qsizetype blockAlign = fmtBody + 12;
constexpr qsizetype bitsPerSample = fmtBody + 14;
constexpr qsizetype pcmFmtBodySize = 16;
constexpr qsizetype afterFmt = fmtBody + pcmFmtBodySize; /**< where the next chunk starts */

/// A "fact" chunk's body: the number of samples.
constexpr qsizetype factBodySize = 4;

static_assert(afterFmt + headerSize == 44, "a plain PCM file's sound starts at byte 44");

} // namespace WaveLayout
