// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays the embedded clips through the real AudioClipPlayer and checks what
// comes out, with the help of clipsound.sh, which sets up the sound server.
//
//   clipsound record SOURCE   records SOURCE (the monitor of the sink the player
//                             plays into) while playing scenes, and checks that
//                             every clip starts in order, after it was asked
//                             for and before the next one, arrives whole, is
//                             followed by silence, and that a new clip cuts
//                             the one still playing; prints when each started
//   clipsound keep-playing SECONDS
//                             plays the clips in turn for SECONDS and checks
//                             that no play() hangs, with or without a server
//   clipsound stop            lets the player go while a clip plays, as the
//                             program does when its window closes, and checks
//                             that the sound thread has ended: one that was
//                             not asked to end would be left behind
//   clipsound let-go          lets the player go a moment after a clip, and
//                             exits 0: what the script checks is how the
//                             program ends
//   clipsound queued-at-end   deletes a clip output as its thread ends while
//                             clips are still queued for it, and checks that
//                             none of them runs on the output
//   clipsound play-then-idle SECONDS
//                             plays one clip, says "playing", and idles
//   clipsound frozen SOURCE   freezes the sound server, asks for clips, thaws
//                             it, and checks that none of those clips is
//                             heard after the thaw, while the next one is
//   clipsound restart SOURCE  plays a clip; then, told "down" on standard
//                             input, one more; then, told "up", records SOURCE
//                             and checks that the next clip is heard there
//   clipsound rested SOURCE ROUNDS
//                             how soon a clip starts after the stream rested
//                             some 12 s, ROUNDS times (a benchmark)
//
// A clip is found in the recording by correlating its first 150 ms with it:
// that gives the sample where the clip begins, to a fraction of a ms, even
// under another sound. Its audible length runs from there to the end of the
// last 5 ms window whose peak reaches -30 dBFS. Before a scene's first clip and
// after its last one, up to the next scene, nothing may reach that level: no
// offset, click or thump from a stream as it opens, idles or is closed. A cut
// clip is fitted, next to the clip that cut it, to the recording just before
// and just after the cut. A scene during which the recording lost some of
// itself on its way, as it does now and then on a busy machine, cannot be
// dated and is played again, up to six times in all.
//
// Prints one line per measurement and exits 0 when every check passes.

#include "MonitorRecorder.h"
#include "SoundMatching.h"
#include "SteadyClock.h"
#include "sound/AudioClipPlayer.h"
#include "sound/ClipNames.h"
#include "sound/ClipOutput.h"
#include "sound/PulseConnection.h"
#include "sound/WaveClip.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QSemaphore>
#include <QThread>
#include <QTimer>

#include <signal.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <mutex>
#include <numeric>
#include <string>
#include <vector>

namespace {

constexpr double lengthTolerance = 0.030; // a clip's audible length against its playing time
// Where to look for a clip after it was asked for, up to the next request: a
// clip that starts later than this is missing. A clip that cannot start
// within 200 ms is dropped; this leaves room for the dating of the recording
// and a busy machine.
constexpr double searchSpan = 0.500;
// The recording is dated to within a few ms only: the server renders its
// output in blocks, and a block's samples are all dated as its last one.
constexpr double earliestOnset = 0.020;
constexpr double matchLength = 0.150; // how much of a clip's start identifies it
constexpr double pauseBetweenScenes = 0.5;
// play() only hands the clip over, in well under a ms; one that waited on the
// sound server would take up to libpulse's half minute. Its time is measured
// in bench/sound.sh.
constexpr double longestPlayCall = 5.0;
// The recording runs on this long past the last clip, so that a stream left
// idle after its clip is heard too.
constexpr double idleAfterLastClip = 2.0;
constexpr double silenceMargin = 0.005; // around a clip, for the dating of the recording
// On a busy machine the sound server or parec now and then drops part of the
// recording on its way, from a few ms to half a second. The player plays on
// regardless, but a clip with a gap in it is no longer found by its sound and
// the scene can no longer be dated, so it is played again. A gap of 3 ms
// early in a clip brings its match near the limit below, and shows as at
// least 2.3 ms lost; a scene without a gap shows up to 1.2 ms.
constexpr double largestLossInScene = 0.0015;
constexpr int recordingRounds = 6;

struct Request {
    const char *clip;
    double delay; // seconds after the scene starts
};
using Scene = std::vector<Request>;

// Every clip is found by its sound: one played at a rate other than the
// stream's (HIT2 is stored at 10,417 Hz) would be heard at the wrong pitch,
// and not found.
const Scene scenes[] = {
    {{ClipNames::hit, 0.0}},
    {{ClipNames::alternateHit, 0.0}},
    {{ClipNames::miss, 0.0}},
    {{ClipNames::alternateMiss, 0.0}},
    {{ClipNames::miss, 0.0}, {ClipNames::hit, 0.2}},                  // a new clip cuts the old one
    {{ClipNames::alternateHit, 0.0}, {ClipNames::alternateHit, 0.3}}, // the same clip starts over
};

struct ClipData {
    Signal samples; // at the recording's rate
    double playingTime = 0.0;
};

std::map<std::string, ClipData> loadClips()
{
    std::map<std::string, ClipData> clips;
    for (const char *name : ClipNames::all) {
        QFile file(QStringLiteral(":/sounds/%1.wav").arg(QLatin1String(name)));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        if (const std::optional<WaveClip> clip = WaveClip::fromWave(file.readAll())) {
            const double playingTime = double(clip->pcm().size()) / sizeof(qint16) / clip->sampleRate();
            clips[name] = {resampledClip(*clip, MonitorRecorder::sampleRate), playingTime};
        }
    }
    return clips;
}

/// Runs the event loop until `seconds` on the steady clock.
void waitUntil(double seconds)
{
    const double left = seconds - steadySeconds();
    if (left <= 0.0)
        return;
    QEventLoop loop;
    QTimer::singleShot(int(std::ceil(left * 1000.0)), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

class Checker
{
public:
    bool failed = false;

    void check(bool ok, const char *what)
    {
        if (!ok) {
            std::printf("  FAILED: %s\n", what);
            failed = true;
        }
    }
};

struct Played {
    const char *clip;
    double requestedAt;
    double returnedAt;
};

/// Plays the scenes numbered in `which`, each followed by a pause; returns
/// every request with its time.
std::vector<std::vector<Played>> playScenes(ClipPlayer &player, const std::map<std::string, ClipData> &clips,
                                            const std::vector<std::size_t> &which)
{
    std::vector<std::vector<Played>> played;
    for (const std::size_t number : which) {
        const Scene &scene = scenes[number];
        const double start = steadySeconds();
        std::vector<Played> requests;
        for (const Request &request : scene) {
            waitUntil(start + request.delay);
            const double requestedAt = steadySeconds();
            player.play(request.clip);
            requests.push_back({request.clip, requestedAt, steadySeconds()});
        }
        waitUntil(requests.back().requestedAt + clips.at(scene.back().clip).playingTime + pauseBetweenScenes);
        played.push_back(requests);
    }
    return played;
}

/// The largest magnitude in a span of a signal, and its mean, the offset.
struct Level {
    float peak = 0.0f;
    double mean = 0.0;
};

Level levelOf(const Signal &signal, std::size_t from, std::size_t to)
{
    Level level;
    to = std::min(to, signal.size());
    if (from >= to)
        return level;
    for (std::size_t i = from; i < to; ++i) {
        level.peak = std::max(level.peak, std::fabs(signal[i]));
        level.mean += signal[i];
    }
    level.mean /= double(to - from);
    return level;
}

/// Checks that nothing sounds in recording[from, to).
void checkSilence(const Signal &recording, std::size_t from, std::size_t to, const char *where,
                  const char *what, Checker &checker)
{
    const Level level = levelOf(recording, from, to);
    std::printf("  silence %-6s for %6.1f ms: peak %.4f, offset %+.4f\n", where,
                double(to > from ? to - from : 0) * 1000.0 / MonitorRecorder::sampleRate, level.peak,
                level.mean);
    checker.check(level.peak < audibleLevel, what);
}

/// Checks one scene of the recording, from sample `sceneStart` to `sceneEnd`.
void checkScene(const std::vector<Played> &requests, const MonitorRecorder &recorder,
                const std::map<std::string, ClipData> &clips, std::size_t sceneStart, std::size_t sceneEnd,
                Checker &checker)
{
    const Signal &recording = recorder.samples();
    const auto rate = double(MonitorRecorder::sampleRate);
    std::vector<ClipMatch> matches;
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const Signal &clip = clips.at(requests[i].clip).samples;
        const double asked = recorder.sampleAtTime(requests[i].requestedAt);
        // Search until the next request: the same clip may come again then.
        const double searchEnd = i + 1 < requests.size()
            ? recorder.sampleAtTime(requests[i + 1].requestedAt) - earliestOnset * rate
            : asked + searchSpan * rate;
        const ClipMatch match = findClip(recording, clip, std::size_t(matchLength * rate),
                                         std::size_t(std::max(0.0, asked - earliestOnset * rate)),
                                         std::size_t(std::min(searchEnd, asked + searchSpan * rate)));
        const double onset = (double(match.at) - asked) / rate;
        std::printf("  %-5s found with correlation %.2f, starts %5.1f ms after play(), which took %.1f ms\n",
                    requests[i].clip, match.correlation, onset * 1000.0,
                    (requests[i].returnedAt - requests[i].requestedAt) * 1000.0);
        checker.check(match.correlation >= 0.5, "the clip is in the recording");
        matches.push_back(match);
    }
    for (std::size_t i = 0; i + 1 < requests.size(); ++i) {
        // The cut clip, just before and just after the next one started.
        const Signal &cut = clips.at(requests[i].clip).samples;
        const Signal &next = clips.at(requests[i + 1].clip).samples;
        const std::size_t cutAt = matches[i + 1].at - matches[i].at;
        const auto span = std::size_t(0.1 * rate);
        const auto margin = std::size_t(0.003 * rate);
        const double before =
            presence(recording, matches[i + 1].at - span - margin, span, {cut, cutAt - span - margin});
        const double after = presence(recording, matches[i + 1].at + margin, span, {cut, cutAt + margin},
                                      ClipPart{next, margin});
        std::printf("  %-5s present at %.2f of its level before the cut, %.2f after\n", requests[i].clip,
                    before, after);
        checker.check(before > 0.7 && std::fabs(after) < 0.3, "the next clip cuts this one at once");
    }
    const Played &last = requests.back();
    const std::size_t onset = matches.back().at;
    const double audible =
        double(audibleEnd(recording, onset, sceneEnd, MonitorRecorder::sampleRate) - onset) / rate;
    const double playingTime = clips.at(last.clip).playingTime;
    std::printf("  %-5s audible for %.1f ms of its %.1f ms\n", last.clip, audible * 1000.0,
                playingTime * 1000.0);
    checker.check(std::fabs(audible - playingTime) <= lengthTolerance, "the last clip plays whole");

    const auto margin = std::size_t(silenceMargin * rate);
    checkSilence(recording, sceneStart, matches.front().at - std::min(margin, matches.front().at), "before",
                 "silence before the first clip", checker);
    checkSilence(recording, onset + clips.at(last.clip).samples.size() + margin, sceneEnd, "after",
                 "silence after the last clip, up to the next scene", checker);
}

/// The audible length of every clip as stored: it is what the recording is held to.
void checkClipsAsStored(const std::map<std::string, ClipData> &clips, Checker &checker)
{
    for (const auto &[name, clip] : clips) {
        const double audible =
            double(audibleEnd(clip.samples, 0, clip.samples.size(), MonitorRecorder::sampleRate))
            / MonitorRecorder::sampleRate;
        std::printf("%-5s as stored: audible for %.1f ms of its %.1f ms\n", name.c_str(), audible * 1000.0,
                    clip.playingTime * 1000.0);
        checker.check(std::fabs(audible - clip.playingTime) <= 0.015, "the stored clip sounds to its end");
    }
}

/// Constructs the player, which connects to the sound server on a thread of
/// its own.
void measureStart(std::optional<AudioClipPlayer> &player)
{
    const double start = steadySeconds();
    player.emplace();
    std::printf("AudioClipPlayer constructed in %.1f ms\n", (steadySeconds() - start) * 1000.0);
}

/// Plays and checks the scenes numbered in `which`; returns those to take
/// again, as the recording lost part of them on its way.
std::vector<std::size_t> recordScenes(const std::vector<std::size_t> &which, ClipPlayer &player,
                                      const MonitorRecorder &recorder,
                                      const std::map<std::string, ClipData> &clips, Checker &checker)
{
    const double recordingStart = steadySeconds();
    const std::vector<std::vector<Played>> played = playScenes(player, clips, which);
    waitUntil(steadySeconds() + idleAfterLastClip);
    const double recordingEnd = steadySeconds();
    std::printf("Recorded %zu samples in %d arrivals so far, %.1f ms lost on the way in this round\n",
                recorder.samples().size(), recorder.arrivals(),
                recorder.lossBetween(recordingStart, recordingEnd) * 1000.0);

    std::vector<std::size_t> again;
    for (std::size_t i = 0; i < played.size(); ++i) {
        const double sceneStart = i > 0 ? played[i].front().requestedAt - earliestOnset : recordingStart;
        const double sceneEnd =
            i + 1 < played.size() ? played[i + 1].front().requestedAt - earliestOnset : recordingEnd;
        const double lost = recorder.lossBetween(sceneStart, sceneEnd);
        if (lost > largestLossInScene) {
            std::printf("Scene %zu: the recording lost %.1f ms of it on its way; taken again\n", which[i] + 1,
                        lost * 1000.0);
            again.push_back(which[i]);
            continue;
        }
        std::printf("Scene %zu, %.1f ms of it lost on the way:\n", which[i] + 1, lost * 1000.0);
        checkScene(played[i], recorder, clips, std::size_t(recorder.sampleAtTime(sceneStart)),
                   std::size_t(recorder.sampleAtTime(sceneEnd)), checker);
    }
    return again;
}

/// Starts the recording and waits until it delivers; false when parec does
/// not start.
bool startRecording(MonitorRecorder &recorder)
{
    if (!recorder.start()) {
        std::printf("FAILED: parec does not start\n");
        return false;
    }
    // A server that has just started may take a while to hand data over.
    const double giveUpAt = steadySeconds() + 10.0;
    while (recorder.samples().size() < MonitorRecorder::sampleRate / 2 && steadySeconds() < giveUpAt)
        waitUntil(steadySeconds() + 0.05);
    return true;
}

/// Plays `clip` and finds it in the recording within searchSpan of its
/// play(); prints the match and its onset, in seconds after play().
struct FoundClip {
    ClipMatch match;
    double onset = 0.0;
    bool found() const { return match.correlation >= 0.5; }
};

FoundClip playAndFind(ClipPlayer &player, MonitorRecorder &recorder, const char *clip,
                      const std::map<std::string, ClipData> &clips, const char *when)
{
    const double requestedAt = steadySeconds();
    player.play(clip);
    waitUntil(requestedAt + searchSpan + matchLength + 0.2);
    const auto rate = double(MonitorRecorder::sampleRate);
    const double asked = recorder.sampleAtTime(requestedAt);
    FoundClip found;
    found.match = findClip(recorder.samples(), clips.at(clip).samples, std::size_t(matchLength * rate),
                           std::size_t(std::max(0.0, asked - earliestOnset * rate)),
                           std::size_t(asked + searchSpan * rate));
    found.onset = (double(found.match.at) - asked) / rate;
    std::printf("%-5s %s: found with correlation %.2f, starts %5.1f ms after play()\n", clip, when,
                found.match.correlation, found.onset * 1000.0);
    return found;
}

int record(const QString &source)
{
    Checker checker;
    const std::map<std::string, ClipData> clips = loadClips();
    checker.check(clips.size() == std::size(ClipNames::all), "all clips are embedded and readable");
    if (checker.failed)
        return 1;
    checkClipsAsStored(clips, checker);

    MonitorRecorder recorder(source);
    if (!startRecording(recorder))
        return 1;
    std::optional<AudioClipPlayer> player;
    measureStart(player);
    waitUntil(steadySeconds() + 0.2); // nobody shoots within the window's first moments
    std::vector<std::size_t> pending(std::size(scenes));
    std::iota(pending.begin(), pending.end(), 0);
    for (int round = 1; round <= recordingRounds && !pending.empty(); ++round)
        pending = recordScenes(pending, *player, recorder, clips, checker);
    recorder.stop();
    checker.check(pending.empty(), "every scene is recorded whole at least once");
    std::printf(checker.failed ? "Some checks FAILED\n" : "All checks passed\n");
    return checker.failed ? 1 : 0;
}

/// Plays the clips in turn, one every 100 ms, for `seconds`, whatever becomes
/// of the sound server meanwhile; fails when a play() hangs.
int keepPlaying(double seconds)
{
    std::optional<AudioClipPlayer> player;
    measureStart(player);
    const double end = steadySeconds() + seconds;
    double slowest = 0.0;
    for (int turn = 0; steadySeconds() < end; ++turn) {
        const double start = steadySeconds();
        player->play(ClipNames::all[turn % std::size(ClipNames::all)]);
        slowest = std::max(slowest, steadySeconds() - start);
        if (turn == 0)
            std::printf("playing\n");
        waitUntil(start + 0.1);
    }
    std::printf("The slowest play() took %.2f ms\n", slowest * 1000.0);
    if (slowest > longestPlayCall) {
        std::printf("FAILED: play() hung\n");
        return 1;
    }
    return 0;
}

/// The names of this process's threads, as the system shows them.
QStringList threadNames()
{
    QStringList names;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks.filePath(task + QStringLiteral("/comm")));
        if (name.open(QIODevice::ReadOnly))
            names.append(QString::fromLocal8Bit(name.readAll()).trimmed());
    }
    return names;
}

/// Lets the player go while a clip plays; fails unless its sound thread has
/// ended when it is gone. A thread that was never asked to end would be taken
/// for a stuck one and left behind, and the program would end only after the
/// player's wait for it, without its clean-up.
int stop()
{
    const QString soundThread = QLatin1String(soundThreadName);
    Checker checker;
    std::optional<AudioClipPlayer> player;
    measureStart(player);
    player->play(ClipNames::hit);
    waitUntil(steadySeconds() + 0.2);
    checker.check(threadNames().contains(soundThread), "the sound thread runs while a clip plays");
    const double start = steadySeconds();
    player.reset();
    std::printf("The player stopped in %.1f ms\n", (steadySeconds() - start) * 1000.0);
    // The system lets the thread go a moment after the player has seen it
    // end; one left behind would run on to the end of the program.
    const double giveUpAt = steadySeconds() + 1.0;
    while (threadNames().contains(soundThread) && steadySeconds() < giveUpAt)
        waitUntil(steadySeconds() + 0.01);
    checker.check(!threadNames().contains(soundThread), "the sound thread has ended");
    return checker.failed ? 1 : 0;
}

/// Deletes an output as its thread ends, with clips still queued for it: the
/// player's end when its sound thread is busy with a clip at the time. The
/// thread's end deletes the output before those calls, so anything in its
/// destructor that ran the thread's pending events would run them on the
/// output as it is torn down. None may run: the queued clip is what a
/// sanitizer build reports, the flag what a plain build shows. Pins a crash
/// at close, where such a clip ran on the half-deleted output.
int queuedAtEnd()
{
    Checker checker;
    {
        PulseConnection server;
        std::lock_guard guard(server);
        checker.check(server.context() != nullptr, "there is a sound server, so the output has a stream");
    }
    if (checker.failed)
        return 1;
    QThread thread;
    auto *output = new ClipOutput;
    output->moveToThread(&thread);
    thread.start();
    QMetaObject::invokeMethod(
        output, [output] { output->play(ClipNames::hit, std::chrono::steady_clock::now()); },
        Qt::BlockingQueuedConnection);

    // Everything after the busy call is queued while it runs, so the thread
    // finds the request to end before it reaches any of it.
    QSemaphore busyStarted;
    QSemaphore busyMayEnd;
    QMetaObject::invokeMethod(
        output,
        [&] {
            busyStarted.release();
            busyMayEnd.acquire();
        },
        Qt::QueuedConnection);
    busyStarted.acquire();
    std::atomic<bool> ranOnDeletedOutput{false};
    QMetaObject::invokeMethod(
        output, [output] { output->play(ClipNames::miss, std::chrono::steady_clock::now()); },
        Qt::QueuedConnection);
    QMetaObject::invokeMethod(
        output, [&ranOnDeletedOutput] { ranOnDeletedOutput = true; }, Qt::QueuedConnection);
    output->deleteLater();
    thread.quit();
    busyMayEnd.release();
    checker.check(thread.wait(QDeadlineTimer(5000)), "the thread ends");
    checker.check(!ranOnDeletedOutput, "no call queued for the output runs as it is deleted");
    std::printf(checker.failed ? "Some checks FAILED\n" : "All checks passed\n");
    return checker.failed ? 1 : 0;
}

/// Plays a clip and lets the player go a moment later, as the game does when
/// its window closes soon after a shot. What matters is how the program then
/// ends, which the script checks.
int letGo()
{
    std::optional<AudioClipPlayer> player;
    measureStart(player);
    player->play(ClipNames::hit);
    waitUntil(steadySeconds() + 0.3);
    player.reset();
    std::printf("The player is gone\n");
    return 0;
}

/// Plays one clip, then idles for `seconds` while the script watches the
/// sound server.
int playThenIdle(double seconds)
{
    std::optional<AudioClipPlayer> player;
    measureStart(player);
    waitUntil(steadySeconds() + 0.2);
    player->play(ClipNames::hit);
    std::printf("playing\n");
    waitUntil(steadySeconds() + seconds);
    return 0;
}

/// The sound server named by the private desktop.
pid_t soundServer()
{
    return pid_t(qEnvironmentVariableIntValue("PRIVATE_DESKTOP_PULSE_PID"));
}

/// Clips asked for while the server is frozen: a server that stops answering
/// for a while (stopped, swapping, waiting for its session manager) must not
/// play them all as it wakes, seconds after their shots. Each is dropped; the
/// first clip asked for after the server answers again is heard at once.
int frozen(const QString &source)
{
    Checker checker;
    const std::map<std::string, ClipData> clips = loadClips();
    const pid_t server = soundServer();
    checker.check(server > 0, "the private desktop names its sound server");
    if (checker.failed)
        return 1;
    MonitorRecorder recorder(source);
    if (!startRecording(recorder))
        return 1;
    std::optional<AudioClipPlayer> player;
    measureStart(player);
    waitUntil(steadySeconds() + 0.2);
    checker.check(playAndFind(*player, recorder, ClipNames::hit, clips, "before the freeze").found(),
                  "the clip before the freeze is heard");
    waitUntil(steadySeconds() + clips.at(ClipNames::hit).playingTime);

    // What the server made after this moment, it made frozen or since. No
    // arrival during the freeze can date it later on.
    const std::size_t frozeAt = recorder.samples().size();
    kill(server, SIGSTOP);
    std::printf("The sound server is frozen; five clips, 100 ms apart\n");
    for (std::size_t shot = 0; shot < 5; ++shot) {
        player->play(ClipNames::all[shot % std::size(ClipNames::all)]);
        waitUntil(steadySeconds() + 0.1);
    }
    waitUntil(steadySeconds() + 1.5);
    kill(server, SIGCONT);
    std::printf("The sound server runs again\n");
    waitUntil(steadySeconds() + 1.0);

    const FoundClip afterThaw = playAndFind(*player, recorder, ClipNames::miss, clips, "after the thaw");
    checker.check(afterThaw.found(), "the clip asked for after the thaw is heard");
    recorder.stop();
    // Up to the clip after the thaw, which the search found within its span
    // of its play().
    const auto margin = std::size_t(silenceMargin * MonitorRecorder::sampleRate);
    const std::size_t end = afterThaw.found() ? afterThaw.match.at - margin : recorder.samples().size();
    checkSilence(recorder.samples(), frozeAt, end, "from the freeze",
                 "no clip asked for while the server was frozen is heard", checker);
    std::printf(checker.failed ? "Some checks FAILED\n" : "All checks passed\n");
    return checker.failed ? 1 : 0;
}

/// Waits for `word` on standard input; false at its end.
bool waitForWord(const char *word)
{
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line == word)
            return true;
    }
    return false;
}

/// The sound server goes away between two shots and a new one takes its
/// place, as when a desktop restarts it: the next shot is heard from the new
/// one. The script stops and starts the server when told "waiting".
int restart(const QString &source)
{
    Checker checker;
    const std::map<std::string, ClipData> clips = loadClips();
    std::optional<AudioClipPlayer> player;
    measureStart(player);
    waitUntil(steadySeconds() + 0.2);
    player->play(ClipNames::hit);
    waitUntil(steadySeconds() + clips.at(ClipNames::hit).playingTime);
    std::printf("waiting\n");
    checker.check(waitForWord("down"), "the script stopped the server");
    player->play(ClipNames::miss); // heard nowhere, and nothing waits
    waitUntil(steadySeconds() + 0.5);
    std::printf("waiting\n");
    checker.check(waitForWord("up"), "the script started a new server");
    if (checker.failed)
        return 1;
    MonitorRecorder recorder(source);
    if (!startRecording(recorder))
        return 1;
    checker.check(
        playAndFind(*player, recorder, ClipNames::alternateHit, clips, "from the new server").found(),
        "the first clip after the restart is heard");
    recorder.stop();
    std::printf(checker.failed ? "Some checks FAILED\n" : "All checks passed\n");
    return checker.failed ? 1 : 0;
}

/// How soon a clip starts after the stream has rested some 12 s, `rounds`
/// times over.
int rested(const QString &source, int rounds)
{
    const std::map<std::string, ClipData> clips = loadClips();
    MonitorRecorder recorder(source);
    if (!startRecording(recorder))
        return 1;
    std::optional<AudioClipPlayer> player;
    measureStart(player);
    for (int round = 0; round < rounds; ++round) {
        waitUntil(steadySeconds() + 12.0);
        playAndFind(*player, recorder, ClipNames::hit, clips, "after 12 s of rest");
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const QStringList arguments = app.arguments();
    if (arguments.size() == 3 && arguments[1] == QLatin1String("record"))
        return record(arguments[2]);
    if (arguments.size() == 3 && arguments[1] == QLatin1String("keep-playing"))
        return keepPlaying(arguments[2].toDouble());
    if (arguments.size() == 2 && arguments[1] == QLatin1String("stop"))
        return stop();
    if (arguments.size() == 2 && arguments[1] == QLatin1String("queued-at-end"))
        return queuedAtEnd();
    if (arguments.size() == 2 && arguments[1] == QLatin1String("let-go"))
        return letGo();
    if (arguments.size() == 3 && arguments[1] == QLatin1String("play-then-idle"))
        return playThenIdle(arguments[2].toDouble());
    if (arguments.size() == 3 && arguments[1] == QLatin1String("frozen"))
        return frozen(arguments[2]);
    if (arguments.size() == 3 && arguments[1] == QLatin1String("restart"))
        return restart(arguments[2]);
    if (arguments.size() == 4 && arguments[1] == QLatin1String("rested"))
        return rested(arguments[2], arguments[3].toInt());
    std::fprintf(stderr,
                 "usage: clipsound record SOURCE | clipsound keep-playing SECONDS | clipsound stop | "
                 "clipsound let-go | clipsound queued-at-end | clipsound play-then-idle SECONDS | "
                 "clipsound frozen SOURCE | clipsound restart SOURCE | clipsound rested SOURCE ROUNDS\n");
    return 2;
}
