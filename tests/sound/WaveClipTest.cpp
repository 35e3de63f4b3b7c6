// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading clips from RIFF WAVE bytes, well-formed and not.

#include "sound/WaveClip.h"
#include "WaveLayout.h"

#include <gtest/gtest.h>

#include <QtEndian>

#include <functional>

namespace {

// Builds small RIFF WAVE files in memory, whole and broken, and checks what WaveClip::fromWave()
// makes of them. Little-endian fields go into chunk bodies, chunk() adds id, size and padding, and
// riff() wraps the result into a file. Whole files are checked for their rate and samples, and one
// is resampled as well; those in the malformed table must give no clip. The constant eightBitWave
// is the common starting point, and broken variants are made from copies of it.
void putU32(QByteArray &bytes, quint32 value)
{
    char raw[4];
    qToLittleEndian(value, raw);
    bytes.append(raw, 4);
}

void putU16(QByteArray &bytes, quint16 value)
{
    char raw[2];
    qToLittleEndian(value, raw);
    bytes.append(raw, 2);
}

// The size field counts the body without its pad byte, as RIFF has it: a body of 3 bytes is stored
// with size 3 but takes 4, so that the next chunk starts at an even offset.
QByteArray chunk(const char *id, const QByteArray &body)
{
    // Takes exactly four characters, so a short id needs its trailing space, as in "fmt ".
    QByteArray bytes(id, WaveLayout::idSize);
    putU32(bytes, quint32(body.size()));
    bytes += body;
    if (body.size() % 2)
        bytes += '\0';
    return bytes;
}

// The derived fields always agree with the others: one channel of 16 bits at 8000 Hz gives a block
// of 2 bytes and 16000 bytes per second. A test that wants them to disagree patches the finished
// file through with().
QByteArray fmtBody(quint16 tag, quint16 channels, quint32 rate, quint16 bits)
{
    const quint16 blockAlign = quint16(channels * bits / 8);
    QByteArray body;
    putU16(body, tag);
    putU16(body, channels);
    putU32(body, rate);
    putU32(body, rate * blockAlign);
    putU16(body, blockAlign);
    putU16(body, bits);
    return body;
}

QByteArray riff(const QByteArray &chunks)
{
    QByteArray bytes("RIFF");
    // For eightBitWave that is 4 + 24 + 16 = 44, in a file of 52 bytes: the 8 bytes of the RIFF
    // header itself do not count.
    putU32(bytes, quint32(WaveLayout::idSize + chunks.size())); // "WAVE" and the chunks
    return bytes + "WAVE" + chunks;
}

// Silence, both rails and steps between them.
const QByteArray eightBitSound("\x80\x90\xff\x00\x80\x70\x01", 7);
// The same sound as 16-bit signed samples, little-endian.
const QByteArray eightBitSoundWidened("\x00\x00\x00\x10\x00\x7f\x00\x80\x00\x00\x00\xf0\x00\x81", 14);
// Its data chunk comes right after its fmt chunk.
const QByteArray eightBitWave = riff(chunk("fmt ", fmtBody(1, 1, 11025, 8)) + chunk("data", eightBitSound));
// An offset, not a size: where the data chunk's size field lies, 36 + 4 = 40. It holds only for
// files whose data chunk directly follows a 16-byte fmt body.
constexpr qsizetype eightBitDataSize = WaveLayout::afterFmt + WaveLayout::sizeField;

/// eightBitWave with the value at `at` replaced.
template<typename Value>
QByteArray with(qsizetype at, Value value)
{
    QByteArray bytes = eightBitWave;
    // The type of `value` decides how many bytes are overwritten, so callers cast to the width of
    // the field: quint16 for blockAlign, quint32 for the sizes and rates.
    qToLittleEndian(value, bytes.data() + at);
    return bytes;
}

// Widened, so that silence is zero: a sound server that fills a pause with
// zero bytes would otherwise play full negative scale.
TEST(WaveClip, ReadsEightBitUnsignedMonoAsSixteenBitSigned)
{
    const std::optional<WaveClip> clip = WaveClip::fromWave(eightBitWave);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->sampleRate(), 11025);
    // Each byte b becomes (b - 128) * 256: 0x90 gives 0x1000, stored as 00 10. Compared as hex, so
    // that a failure shows readable bytes.
    EXPECT_EQ(clip->pcm().toHex(' '), eightBitSoundWidened.toHex(' ')); // odd size: the pad byte is not sound
}

// The LIST body has an odd length, so a reader that forgot the pad byte would look for "fmt " one
// byte too early. The chunk after the sound must not end up in the samples.
TEST(WaveClip, ReadsSixteenBitSignedMonoAfterChunksItDoesNotKnow)
{
    QByteArray fact;
    putU32(fact, 2);
    // The length is given because the sound contains a zero byte, at which a plain C string would
    // end.
    const QByteArray sound("\x01\x00\xff\x7f", 4);
    const QByteArray bytes = riff(chunk("LIST", "odd") + chunk("fmt ", fmtBody(1, 1, 8000, 16))
                                  + chunk("fact", fact) + chunk("data", sound) + chunk("junk", "trailing"));
    const std::optional<WaveClip> clip = WaveClip::fromWave(bytes);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->sampleRate(), 8000);
    EXPECT_EQ(clip->pcm(), sound);
}

// Between samples by straight lines, first and last sample kept.
TEST(WaveClip, ResamplesByLinearInterpolation)
{
    QByteArray sound;
    for (const qint16 sample : {0, 1000, -1000, 0})
        putU16(sound, quint16(sample));
    const std::optional<WaveClip> clip =
        WaveClip::fromWave(riff(chunk("fmt ", fmtBody(1, 1, 8000, 16)) + chunk("data", sound)));
    ASSERT_TRUE(clip);
    const WaveClip resampled = clip->resampled(16000);
    EXPECT_EQ(resampled.sampleRate(), 16000);
    QByteArray expected;
    // Twice the rate puts one new sample between each two neighbours: 4 samples become 2 * 3 + 1 =
    // 7. The 0 in the middle lies halfway between 1000 and -1000.
    for (const qint16 sample : {0, 500, 1000, 0, -1000, -500, 0})
        putU16(expected, quint16(sample));
    EXPECT_EQ(resampled.pcm().toHex(' '), expected.toHex(' '));
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores only. The bytes come from a function, which runs inside the test.
struct Malformed {
    const char *name;
    std::function<QByteArray()> bytes;
};

// A failing case is reported by its name, not as the bytes of the struct.
void PrintTo(const Malformed &malformed, std::ostream *out)
{
    *out << malformed.name;
}

class MalformedWave : public testing::TestWithParam<Malformed>
{
};

TEST_P(MalformedWave, GivesNoClip)
{
    EXPECT_FALSE(WaveClip::fromWave(GetParam().bytes()));
}

// Cases made with left() or with() keep the other fields as they were, so the sizes no longer fit
// the file or a field contradicts its neighbours. Those made with riff() have sizes that agree,
// and are wrong in their format or their chunks. Sizes near the 32-bit maximum are there because
// adding an offset to them in 32 bits would wrap around to a small number that seems to fit.
const Malformed malformed[] = {
    {"Empty", [] { return QByteArray(); }},
    {"NotRiff", [] { return QByteArray("RIFX") + eightBitWave.mid(WaveLayout::idSize); }},
    {"NotWave",
     [] { return eightBitWave.left(WaveLayout::waveId) + "AVI " + eightBitWave.mid(WaveLayout::fmtChunk); }},
    {"CutInsideRiffHeader", [] { return eightBitWave.left(WaveLayout::waveId + 2); }},
    {"CutInsideFmtChunk", [] { return eightBitWave.left(WaveLayout::sampleRate); }},
    {"CutInsideData", [] { return eightBitWave.left(eightBitWave.size() - 4); }},
    {"RiffSizeBeyondTheFile", [] { return with(WaveLayout::riffSize, quint32(eightBitWave.size())); }},
    {"RiffSizeAtMaximum", [] { return with(WaveLayout::riffSize, 0xffffffffu); }},
    {"FmtSizeBeyondTheFile", [] { return with(WaveLayout::fmtSize, quint32(1000)); }},
    {"FmtSizeAtMaximum", [] { return with(WaveLayout::fmtSize, 0xffffffffu); }},
    {"FmtTooShort",
     [] {
         // 14 bytes, which leaves out bitsPerSample. chunk() writes 14 as the size too, so the
         // file is consistent and only the format is incomplete.
         const QByteArray shortFmt = fmtBody(1, 1, 11025, 8).left(WaveLayout::pcmFmtBodySize - 2);
         return riff(chunk("fmt ", shortFmt) + chunk("data", "ab"));
     }},
    // One byte past the sound and its pad byte.
    {"DataSizeBeyondTheFile", [] { return with(eightBitDataSize, quint32(eightBitSound.size() + 2)); }},
    {"DataSizeAtMaximum", [] { return with(eightBitDataSize, 0xfffffff0u); }},
    {"NoFmtChunk", [] { return riff(chunk("data", eightBitSound)); }},
    {"NoDataChunk", [] { return riff(chunk("fmt ", fmtBody(1, 1, 11025, 8))); }},
    {"EmptyData", [] { return riff(chunk("fmt ", fmtBody(1, 1, 11025, 8)) + chunk("data", "")); }},
    {"HalfASixteenBitSample",
     [] { return riff(chunk("fmt ", fmtBody(1, 1, 8000, 16)) + chunk("data", "abc")); }},
    {"Stereo", [] { return riff(chunk("fmt ", fmtBody(1, 2, 11025, 8)) + chunk("data", "ab")); }},
    {"TwentyFourBits", [] { return riff(chunk("fmt ", fmtBody(1, 1, 11025, 24)) + chunk("data", "abc")); }},
    {"FloatSamples", [] { return riff(chunk("fmt ", fmtBody(3, 1, 11025, 32)) + chunk("data", "abcd")); }},
    {"ZeroRate", [] { return riff(chunk("fmt ", fmtBody(1, 1, 0, 8)) + chunk("data", "ab")); }},
    {"WrongBlockAlign", [] { return with(WaveLayout::blockAlign, quint16(2)); }},
    {"WrongByteRate", [] { return with(WaveLayout::byteRate, quint32(11024)); }},
};

// Without this the TEST_P above would have no cases to run. The lambda ends each test's name with
// the case's name instead of its index, as in GivesNoClip/Empty.
INSTANTIATE_TEST_SUITE_P(WaveClip, MalformedWave, testing::ValuesIn(malformed),
                         [](const testing::TestParamInfo<Malformed> &info) { return info.param.name; });

} // namespace
