// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MonitorRecorder.h"

#include "SteadyClock.h"

#include <QtEndian>

#include <algorithm>

MonitorRecorder::MonitorRecorder(const QString &source)
    : sourceName(source)
{
    connect(&parec, &QProcess::readyReadStandardOutput, this, &MonitorRecorder::takeOutput);
}

// While the recording is whole: parec's own end would hand its last output
// to members already gone.
MonitorRecorder::~MonitorRecorder()
{
    stop();
}

bool MonitorRecorder::start()
{
    // A short latency makes the server hand the data over in small pieces,
    // which dates the samples closely. A latency set for the player under
    // test is not the recording's, and would override it.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("PULSE_LATENCY_MSEC"));
    parec.setProcessEnvironment(environment);
    parec.start(QStringLiteral("parec"),
                {QStringLiteral("--raw"), QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
                 QStringLiteral("--rate=%1").arg(sampleRate), QStringLiteral("--latency-msec=5"),
                 QStringLiteral("--device=%1").arg(sourceName)});
    return parec.waitForStarted(5000);
}

void MonitorRecorder::stop()
{
    takeOutput();
    parec.kill();
    parec.waitForFinished(5000);
}

namespace {

// Arrivals over which a sample's date is taken: hundreds of them.
constexpr double datingSpan = 1.0;
// The date of a span without arrivals.
constexpr double NoArrival = 1e300;

} // namespace

double MonitorRecorder::sampleAtTime(double seconds) const
{
    return (seconds - firstSampleTimeAt(seconds)) * sampleRate;
}

// The start is dated from the second before it: dated from the arrivals
// after it, a gap just after the start would count only in part.
double MonitorRecorder::lossBetween(double from, double to) const
{
    const double before = firstSampleTimeOver(from - datingSpan, from);
    return firstSampleTimeAt(to) - (before < NoArrival ? before : firstSampleTimeAt(from));
}

double MonitorRecorder::firstSampleTimeAt(double seconds) const
{
    // Near or past the end, the last second of arrivals dates it.
    const double datedFrom =
        arrivalTimes.empty() ? seconds : std::min(seconds, arrivalTimes.back() - datingSpan);
    return firstSampleTimeOver(datedFrom, datedFrom + datingSpan);
}

double MonitorRecorder::firstSampleTimeOver(double from, double to) const
{
    double earliest = NoArrival;
    const auto first = std::lower_bound(arrivalTimes.begin(), arrivalTimes.end(), from);
    for (auto at = first; at != arrivalTimes.end() && *at <= to; ++at)
        earliest = std::min(earliest, firstSampleTimes[std::size_t(at - arrivalTimes.begin())]);
    return earliest;
}

void MonitorRecorder::takeOutput()
{
    const double now = steadySeconds();
    pendingBytes += parec.readAllStandardOutput();
    const qsizetype whole = pendingBytes.size() / 2 * 2;
    if (whole == 0)
        return;
    for (qsizetype at = 0; at < whole; at += 2)
        recorded.push_back(qFromLittleEndian<qint16>(pendingBytes.constData() + at) / 32768.0f);
    pendingBytes.remove(0, whole);
    arrivalTimes.push_back(now);
    firstSampleTimes.push_back(now - double(recorded.size()) / sampleRate);
}
