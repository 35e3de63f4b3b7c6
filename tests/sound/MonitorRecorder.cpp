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

bool MonitorRecorder::start()
{
    // A short latency makes the server hand the data over in small pieces,
    // which dates the samples closely.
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

double MonitorRecorder::timeOfSample(double index) const
{
    return firstSampleTime + index / sampleRate;
}

double MonitorRecorder::sampleAtTime(double seconds) const
{
    return (seconds - firstSampleTime) * sampleRate;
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
    ++arrivalCount;
    firstSampleTime = std::min(firstSampleTime, now - double(recorded.size()) / sampleRate);
}
