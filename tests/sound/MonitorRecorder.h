// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QProcess>

#include <vector>

/// Records an audio source of the PulseAudio server through parec, as mono
/// 16-bit samples, and dates every sample on the steady clock.
///
/// The date comes from the arrivals: a sample can only arrive after it was
/// made, so the earliest of (arrival time - samples before it / rate) over
/// all arrivals is the best estimate of when the first sample was made.
class MonitorRecorder : public QObject
{
    Q_OBJECT

public:
    static constexpr int sampleRate = 44100;

    explicit MonitorRecorder(const QString &source);

    /// Starts parec; false when it does not start.
    bool start();
    /// Stops parec and keeps what it delivered.
    void stop();

    /// The samples so far, scaled to [-1, 1).
    const std::vector<float> &samples() const { return recorded; }
    /// Seconds on the steady clock at which sample `index` was made.
    double timeOfSample(double index) const;
    /// The sample made at `seconds` on the steady clock.
    double sampleAtTime(double seconds) const;
    /// How many times data arrived.
    int arrivals() const { return arrivalCount; }

private:
    void takeOutput();

    QString sourceName;
    QProcess parec;
    QByteArray pendingBytes;
    std::vector<float> recorded;
    double firstSampleTime = 1e300;
    int arrivalCount = 0;
};
