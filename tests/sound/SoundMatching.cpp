// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SoundMatching.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace {

// Finds a known clip in a recording by normalised correlation and measures how much of it is
// there. resampledClip() first brings the clip to the recording's rate, since findClip() and
// presence() compare the two sample by sample through dot(). findClip() gives the position from
// which presence() and audibleEnd() can then measure.
Signal decoded(const WaveClip &clip)
{
    const QByteArray pcm = clip.pcm();
    Signal samples;
    for (qsizetype at = 0; at + 1 < pcm.size(); at += 2)
        samples.push_back(qFromLittleEndian<qint16>(pcm.constData() + at) / 32768.0f);
    return samples;
}

double dot(const float *a, const float *b, std::size_t length)
{
    double sum = 0.0;
    for (std::size_t i = 0; i < length; ++i)
        sum += double(a[i]) * double(b[i]);
    return sum;
}

} // namespace

// Walks the source in steps of clip rate / `rate`: from 22050 to 44100 Hz the step is 0.5, and
// three source samples give four, at 0, 0.5, 1 and 1.5. The loop condition keeps index + 1 inside
// the source; a clip of fewer than two samples gives an empty signal.
Signal resampledClip(const WaveClip &clip, int rate)
{
    const Signal source = decoded(clip);
    const double step = double(clip.sampleRate()) / rate;
    Signal result;
    for (double position = 0.0; position + 1.0 < double(source.size()); position += step) {
        const auto index = std::size_t(position);
        const double fraction = position - double(index);
        result.push_back(float(source[index] * (1.0 - fraction) + source[index + 1] * fraction));
    }
    return result;
}

// Without a positive correlation the result stays {0, 0.0}, so a caller has to look at the
// correlation before using the position. Of equally good positions the earliest wins.
ClipMatch findClip(const Signal &recording, const Signal &clip, std::size_t length, std::size_t from,
                   std::size_t to)
{
    ClipMatch best;
    length = std::min(length, clip.size());
    if (recording.size() < length)
        return best;
    to = std::min(to, recording.size() - length);
    const double clipEnergy = dot(clip.data(), clip.data(), length);
    for (std::size_t at = from; at < to; ++at) {
        // Dividing by the energy of this very window makes the match independent of loudness. A
        // window of pure zeros has none to divide by and is skipped.
        const double recordingEnergy = dot(&recording[at], &recording[at], length);
        if (recordingEnergy <= 0.0)
            continue;
        const double correlation =
            dot(&recording[at], clip.data(), length) / std::sqrt(recordingEnergy * clipEnergy);
        if (correlation > best.correlation)
            best = {at, correlation};
    }
    return best;
}

double presence(const Signal &recording, std::size_t at, std::size_t length, ClipPart sought,
                std::optional<ClipPart> beside)
{
    // Written as a sum, not a difference: a subtraction of unsigned sizes would wrap around for a
    // part that starts past its clip's end.
    const auto fits = [&](ClipPart part) { return part.from + length <= part.clip.size(); };
    if (at + length > recording.size() || !fits(sought) || (beside && !fits(*beside)))
        return 0.0;
    const float *heard = &recording[at];
    const float *a = &sought.clip[sought.from];
    const double aa = dot(a, a, length);
    if (!beside)
        return aa > 0.0 ? dot(heard, a, length) / aa : 0.0;
    // Least squares for heard = x a + y b.
    const float *b = &beside->clip[beside->from];
    const double ab = dot(a, b, length);
    const double bb = dot(b, b, length);
    // Zero when one part is a multiple of the other, as the two cannot be told apart then. With aa
    // = 2, bb = 1 and ab = 1 it is 1: hearing just a gives (1 * 2 - 1 * 1) / 1 = 1, hearing just b
    // gives (1 * 1 - 1 * 1) / 1 = 0.
    const double determinant = aa * bb - ab * ab;
    if (determinant <= 0.0)
        return 0.0;
    return (bb * dot(heard, a, length) - ab * dot(heard, b, length)) / determinant;
}

std::size_t audibleEnd(const Signal &signal, std::size_t from, std::size_t to, int rate)
{
    // 220 samples at 44100 Hz. The rate must be at least 200, or the window would be 0 and the
    // loop would not advance.
    const auto window = std::size_t(rate / 200);
    to = std::min(to, signal.size());
    std::size_t end = from;
    for (std::size_t start = from; start < to; start += window) {
        const std::size_t stop = std::min(start + window, to);
        for (std::size_t i = start; i < stop; ++i) {
            if (std::fabs(signal[i]) >= audibleLevel) {
                end = stop;
                // Leaves this window only: later ones are still looked at, so a quiet stretch
                // inside the sound does not end it.
                break;
            }
        }
    }
    return end;
}
