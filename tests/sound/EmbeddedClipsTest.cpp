// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The four clips as embedded in skerrow_sound, read byte by byte.

#include "WaveLayout.h"
#include "sound/ClipNames.h"
#include "sound/WaveClip.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <set>
#include <string>

namespace {

struct ClipLayout {
    const char *name;
    quint32 sampleRate;
    quint16 bitsPerSample;
    quint32 dataBytes;
    bool hasFact;
};

void PrintTo(const ClipLayout &layout, std::ostream *out)
{
    *out << layout.name;
}

const ClipLayout layouts[] = {
    {ClipNames::hit, 8000, 16, 12006, false},
    {ClipNames::alternateHit, 10417, 8, 8448, true},
    {ClipNames::miss, 11025, 8, 12210, false},
    {ClipNames::alternateMiss, 22050, 8, 24296, false},
};

// resources/CMakeLists.txt names the clips to embed, ClipNames.h those the
// code plays, and the table above those checked here: a clip missing from
// any of them would go unheard or unchecked.
TEST(EmbeddedClips, AreExactlyTheNamedOnes)
{
    std::set<std::string> named;
    for (const char *name : ClipNames::all)
        named.insert(name + std::string(".wav"));
    std::set<std::string> inResources;
    for (const QString &file : QDir(QStringLiteral(":/sounds")).entryList(QDir::Files))
        inResources.insert(file.toStdString());
    std::set<std::string> tabled;
    for (const ClipLayout &layout : layouts)
        tabled.insert(layout.name + std::string(".wav"));
    EXPECT_EQ(inResources, named);
    EXPECT_EQ(tabled, named);
}

QByteArray embedded(const char *name)
{
    QFile file(QStringLiteral(":/sounds/%1.wav").arg(QLatin1String(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

quint32 u32(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}
quint16 u16(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

class EmbeddedClip : public testing::TestWithParam<ClipLayout>
{
};

TEST_P(EmbeddedClip, HasExactlyTheRiffLayoutOfItsTable)
{
    const ClipLayout &layout = GetParam();
    using namespace WaveLayout;
    const QByteArray file = embedded(layout.name);
    // The fact chunk, where there is one, comes between fmt and data.
    const qsizetype dataChunk = layout.hasFact ? afterFmt + headerSize + factBodySize : afterFmt;
    ASSERT_EQ(file.size(), dataChunk + headerSize + layout.dataBytes);

    EXPECT_EQ(file.left(idSize), "RIFF");
    EXPECT_EQ(u32(file, riffSize), file.size() - headerSize);
    EXPECT_EQ(file.mid(waveId, idSize), "WAVE");

    EXPECT_EQ(file.mid(fmtChunk, idSize), "fmt ");
    EXPECT_EQ(u32(file, fmtSize), quint32(pcmFmtBodySize));
    EXPECT_EQ(u16(file, formatTag), 1u) << "PCM";
    EXPECT_EQ(u16(file, channels), 1u);
    EXPECT_EQ(u32(file, sampleRate), layout.sampleRate);
    const quint16 bytesPerSample = layout.bitsPerSample / 8;
    EXPECT_EQ(u32(file, byteRate), layout.sampleRate * bytesPerSample);
    EXPECT_EQ(u16(file, blockAlign), bytesPerSample);
    EXPECT_EQ(u16(file, bitsPerSample), layout.bitsPerSample);

    if (layout.hasFact) {
        const qsizetype factChunk = afterFmt;
        EXPECT_EQ(file.mid(factChunk, idSize), "fact");
        EXPECT_EQ(u32(file, factChunk + sizeField), quint32(factBodySize));
        EXPECT_EQ(u32(file, factChunk + headerSize), layout.dataBytes / bytesPerSample) << "samples";
    }
    EXPECT_EQ(file.mid(dataChunk, idSize), "data");
    EXPECT_EQ(u32(file, dataChunk + sizeField), layout.dataBytes);
}

TEST_P(EmbeddedClip, ReadsAsPlayableSoundThatNeverClips)
{
    const ClipLayout &layout = GetParam();
    const std::optional<WaveClip> clip = WaveClip::fromWave(embedded(layout.name));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->sampleRate(), int(layout.sampleRate));
    // 16-bit signed, 8-bit clips too: silence must be zero, whatever the
    // server fills a pause with.
    const QByteArray pcm = clip->pcm();
    const qsizetype samples = layout.dataBytes / (layout.bitsPerSample / 8);
    ASSERT_EQ(pcm.size(), samples * 2);

    // Samples at the rails would mean the sound was clipped; the last one is
    // silence after the fade-out. Measured in the file's own steps: an 8-bit
    // clip's samples are widened by 256.
    const int step = layout.bitsPerSample == 8 ? 256 : 1;
    int peak = 0;
    int last = 0;
    for (qsizetype at = 0; at < pcm.size(); at += 2) {
        last = qFromLittleEndian<qint16>(pcm.constData() + at) / step;
        peak = std::max(peak, std::abs(last));
    }
    const int rail = layout.bitsPerSample == 8 ? 128 : 32768;
    EXPECT_LT(peak, rail - 1);
    EXPECT_GT(peak, rail / 2) << "the clip is loud enough";
    EXPECT_EQ(last, 0);
}

INSTANTIATE_TEST_SUITE_P(Clips, EmbeddedClip, testing::ValuesIn(layouts),
                         [](const testing::TestParamInfo<ClipLayout> &info) { return info.param.name; });

} // namespace
