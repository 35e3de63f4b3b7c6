// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the game's four sound clips, one <name>.wav for each name in
// sound/ClipNames.h, into the folder given on the command line. The game
// embeds the copies in resources/sounds; after changing a sound, run
// `makeclips resources/sounds` from the top folder and commit them (a test
// holds them to this program's output).
//
// The output is byte-identical on every machine: the noise comes from our own
// seeded generator, and the synthesis uses only + - * / and floor, which IEEE
// arithmetic rounds the same everywhere (library sin and exp may differ in
// the last bit between systems, so we bring our own).

#include "sound/ClipNames.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Samples = std::vector<double>;

constexpr double pi = 3.14159265358979323846;

/// xorshift32: small, fast and the same everywhere.
class Noise
{
public:
    explicit Noise(std::uint32_t seed)
        : state(seed)
    {
    }

    /// A uniform value in [-1, 1).
    double next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return double(state) / 2147483648.0 - 1.0;
    }

    /// A uniform value in [low, high).
    double between(double low, double high) { return low + (high - low) * (next() + 1.0) / 2.0; }

private:
    std::uint32_t state;
};

/// sin(2 pi turns), by a Taylor series on a quarter turn.
double sine(double turns)
{
    double t = turns - std::floor(turns + 0.5); // [-0.5, 0.5)
    if (t > 0.25)
        t = 0.5 - t;
    else if (t < -0.25)
        t = -0.5 - t;
    const double x = 2.0 * pi * t;
    const double x2 = x * x;
    double term = x;
    double sum = x;
    for (int n = 1; n <= 8; ++n) {
        term *= -x2 / double((2 * n) * (2 * n + 1));
        sum += term;
    }
    return sum;
}

/// e^-x for x >= 0: halve until small, sum the series, square back.
double expNeg(double x)
{
    int halvings = 0;
    while (x > 1.0 / 64.0) {
        x /= 2.0;
        ++halvings;
    }
    double term = 1.0;
    double sum = 1.0;
    for (int n = 1; n <= 6; ++n) {
        term *= -x / n;
        sum += term;
    }
    for (int i = 0; i < halvings; ++i)
        sum *= sum;
    return sum;
}

/// Rises linearly over attack seconds, then decays with time constant tau.
double attackDecay(double t, double attack, double tau)
{
    if (t < 0.0)
        return 0.0;
    const double rise = t < attack ? t / attack : 1.0;
    return rise * expNeg(t / tau);
}

/// One-pole low-pass filter whose cutoff may change every sample.
class LowPass
{
public:
    explicit LowPass(double sampleRate)
        : rate(sampleRate)
    {
    }

    double process(double input, double cutoffHz)
    {
        const double a = 1.0 - expNeg(2.0 * pi * cutoffHz / rate);
        value += a * (input - value);
        return value;
    }

private:
    double rate;
    double value = 0.0;
};

/// Band-pass biquad with 0 dB gain at its centre, which may change every sample.
class BandPass
{
public:
    BandPass(double sampleRate, double quality)
        : rate(sampleRate)
        , q(quality)
    {
    }

    double process(double input, double centreHz)
    {
        const double turns = centreHz / rate;
        const double alpha = sine(turns) / (2.0 * q);
        const double cosine = sine(turns + 0.25);
        const double output =
            (alpha * input - alpha * in2 + 2.0 * cosine * out1 - (1.0 - alpha) * out2) / (1.0 + alpha);
        in2 = in1;
        in1 = input;
        out2 = out1;
        out1 = output;
        return output;
    }

private:
    double rate;
    double q;
    double in1 = 0.0, in2 = 0.0, out1 = 0.0, out2 = 0.0;
};

/// A sine whose frequency may change every sample.
class Oscillator
{
public:
    explicit Oscillator(double sampleRate)
        : rate(sampleRate)
    {
    }

    double next(double frequencyHz)
    {
        const double value = sine(phase);
        phase += frequencyHz / rate;
        phase -= std::floor(phase);
        return value;
    }

private:
    double rate;
    double phase = 0.0;
};

/// A short tone added into the clip: a bubble rising in pitch or a droplet.
struct Blip {
    double start;     // seconds
    double frequency; // Hz at the start
    double rise;      // frequency change per second, as a fraction
    double tau;       // decay, seconds
    double level;
};

void addBlip(Samples &clip, double rate, const Blip &blip)
{
    Oscillator tone(rate);
    const auto first = std::size_t(blip.start * rate);
    for (std::size_t i = first; i < clip.size(); ++i) {
        const double t = double(i - first) / rate;
        if (t > 6.0 * blip.tau)
            break;
        const double frequency = blip.frequency * (1.0 + blip.rise * t);
        clip[i] += blip.level * attackDecay(t, 0.002, blip.tau) * tone.next(frequency);
    }
}

// ---- The four clips ------------------------------------------------------

/// A blast: a bright crack that darkens into a rumble over a falling thump;
/// a second crack follows at secondBlastAt seconds when that is above 0.
Samples blast(double rate, std::size_t count, Noise &noise, double secondBlastAt)
{
    Samples clip(count);
    LowPass crack(rate), rumble(rate), secondCrack(rate);
    Oscillator thump(rate);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = double(i) / rate;
        const double white = noise.next();
        double s =
            1.2 * crack.process(white, 300.0 + 2800.0 * expNeg(t / 0.07)) * attackDecay(t, 0.002, 0.16);
        s += 0.7 * thump.next(38.0 + 90.0 * expNeg(t / 0.05)) * attackDecay(t, 0.004, 0.13);
        s += 2.2 * rumble.process(white, 160.0) * attackDecay(t, 0.03, 0.5);
        if (secondBlastAt > 0.0) {
            const double u = t - secondBlastAt;
            s += 1.4 * secondCrack.process(white, 500.0 + 3500.0 * expNeg((u > 0 ? u : 0) / 0.05))
                * attackDecay(u, 0.003, 0.2);
        }
        clip[i] = s;
    }
    return clip;
}

Samples hit1(double rate, std::size_t count)
{
    Noise noise(0x48495431u);
    return blast(rate, count, noise, 0.0);
}

/// The alternate hit: a crackling double blast with a metallic ring.
Samples hit2(double rate, std::size_t count)
{
    Noise noise(0x48495432u);
    Samples clip = blast(rate, count, noise, 0.11);
    Oscillator ring(rate);
    Noise crackle(0x43524143u);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = double(i) / rate;
        clip[i] += 0.5 * ring.next(740.0 - 120.0 * t) * attackDecay(t - 0.11, 0.002, 0.25);
        if (crackle.next() > 0.985)
            clip[i] += 0.5 * crackle.next() * attackDecay(t, 0.01, 0.3);
    }
    return clip;
}

/// A splash: a plop, then filtered noise swelling and hissing away.
Samples splash(double rate, std::size_t count, Noise &noise, double plopHz, double bodyHz, double swell)
{
    Samples clip(count);
    Oscillator plop(rate);
    BandPass body(rate, 0.9);
    LowPass dull(rate);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = double(i) / rate;
        const double white = noise.next();
        double s = 0.8 * plop.next(plopHz * (1.0 - 0.6 * t / (t + 0.03))) * attackDecay(t, 0.001, 0.03);
        const double shape = t < swell ? t / swell : 1.0;
        s += 1.6 * body.process(white, bodyHz * (1.0 - 0.3 * shape)) * shape * shape * expNeg(t / 0.45);
        const double hiss = white - dull.process(white, bodyHz);
        s += 0.22 * hiss * attackDecay(t, swell, 1.6);
        clip[i] = s;
    }
    return clip;
}

Samples miss1(double rate, std::size_t count)
{
    Noise noise(0x4d495331u);
    Samples clip = splash(rate, count, noise, 420.0, 2200.0, 0.08);
    for (int n = 0; n < 9; ++n)
        addBlip(clip, rate, {noise.between(0.18, 0.9), noise.between(500.0, 1100.0), 2.5, 0.02, 0.55});
    return clip;
}

/// The alternate miss: a deeper, slower splash and water raining back down.
Samples miss2(double rate, std::size_t count)
{
    Noise noise(0x4d495332u);
    Samples clip = splash(rate, count, noise, 240.0, 1200.0, 0.14);
    for (int n = 0; n < 28; ++n)
        addBlip(clip, rate, {noise.between(0.3, 1.0), noise.between(1800.0, 4200.0), -0.5, 0.006, 0.3});
    return clip;
}

// ---- Finishing and writing -----------------------------------------------

/// Scales to a peak of 0.9 and fades the last 12 ms to silence.
void finish(Samples &clip, double rate)
{
    double peak = 0.0;
    for (double s : clip)
        peak = std::fabs(s) > peak ? std::fabs(s) : peak;
    const auto fade = std::size_t(0.012 * rate);
    for (std::size_t i = 0; i < clip.size(); ++i) {
        const std::size_t left = clip.size() - 1 - i;
        const double gain = left < fade ? double(left) / double(fade) : 1.0;
        clip[i] *= 0.9 / peak * gain;
    }
}

void putText(std::string &out, const char *text)
{
    out.append(text, 4);
}

void putLittleEndian(std::string &out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(char((value >> (8 * i)) & 0xff));
}

std::string pcm(const Samples &clip, int bitsPerSample)
{
    std::string data;
    for (double s : clip) {
        if (bitsPerSample == 16)
            putLittleEndian(data, std::uint32_t(std::int32_t(std::floor(s * 32767.0 + 0.5))), 2);
        else
            data.push_back(char(128 + int(std::floor(s * 127.0 + 0.5))));
    }
    return data;
}

/// A RIFF WAVE file of one PCM channel, with a "fact" chunk when asked.
std::string wave(const Samples &clip, std::uint32_t rate, int bitsPerSample, bool withFact)
{
    const std::string data = pcm(clip, bitsPerSample);
    const std::uint32_t blockAlign = std::uint32_t(bitsPerSample / 8);
    std::string body;
    putText(body, "WAVE");
    putText(body, "fmt ");
    putLittleEndian(body, 16, 4);
    putLittleEndian(body, 1, 2); // PCM
    putLittleEndian(body, 1, 2); // channels
    putLittleEndian(body, rate, 4);
    putLittleEndian(body, rate * blockAlign, 4);
    putLittleEndian(body, blockAlign, 2);
    putLittleEndian(body, std::uint32_t(bitsPerSample), 2);
    if (withFact) {
        putText(body, "fact");
        putLittleEndian(body, 4, 4);
        putLittleEndian(body, std::uint32_t(clip.size()), 4);
    }
    putText(body, "data");
    putLittleEndian(body, std::uint32_t(data.size()), 4);
    body += data;
    std::string file;
    putText(file, "RIFF");
    putLittleEndian(file, std::uint32_t(body.size()), 4);
    return file + body;
}

struct ClipRecipe {
    const char *name;
    std::uint32_t rate;
    int bitsPerSample;
    std::size_t dataBytes;
    bool withFact;
    Samples (*synthesise)(double rate, std::size_t count);
};

const ClipRecipe clips[] = {
    {ClipNames::hit, 8000, 16, 12006, false, hit1},
    {ClipNames::alternateHit, 10417, 8, 8448, true, hit2},
    {ClipNames::miss, 11025, 8, 12210, false, miss1},
    {ClipNames::alternateMiss, 22050, 8, 24296, false, miss2},
};

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", argv[0]);
        return 2;
    }
    for (const ClipRecipe &recipe : clips) {
        const std::size_t count = recipe.dataBytes / std::size_t(recipe.bitsPerSample / 8);
        Samples clip = recipe.synthesise(recipe.rate, count);
        finish(clip, recipe.rate);
        const std::string path = std::string(argv[1]) + "/" + recipe.name + ".wav";
        std::ofstream out(path, std::ios::binary);
        out << wave(clip, recipe.rate, recipe.bitsPerSample, recipe.withFact);
        if (!out.flush()) {
            std::fprintf(stderr, "makeclips: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
