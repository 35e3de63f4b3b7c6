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
/// the arrivals of the next second is a close estimate of when the first
/// sample was made, as seen from that moment. A server that drops some of
/// the recording on its way (PipeWire 1.4 some ms in most runs, now and then
/// a tenth of a second) moves that estimate for what follows, and only for
/// that: each moment is dated from the arrivals after it.
class MonitorRecorder : public QObject
{
    Q_OBJECT

public:
    static constexpr int sampleRate = 44100;

    explicit MonitorRecorder(const QString &source);
    /// Stops parec, where still running.
    ~MonitorRecorder() override;

    /// Starts parec; false when it does not start.
    bool start();
    /// Stops parec and keeps what it delivered.
    void stop();

    /// The samples so far, scaled to [-1, 1).
    const std::vector<float> &samples() const { return recorded; }
    /// The sample made at `seconds` on the steady clock.
    double sampleAtTime(double seconds) const;
    /// How many times data arrived.
    int arrivals() const { return int(arrivalTimes.size()); }
    /// How much of the recording was dropped on its way between two moments
    /// on the steady clock, in seconds, as far as the dating shows it: the
    /// first moment is dated from the second before it, the other from the
    /// second after it.
    double lossBetween(double from, double to) const;

private:
    void takeOutput();
    /// When the first sample was made, as dated from the moment `seconds` on.
    double firstSampleTimeAt(double seconds) const;
    /// The earliest date of the first sample over the arrivals between two
    /// moments.
    double firstSampleTimeOver(double from, double to) const;

    QString sourceName;
    QProcess parec;
    QByteArray pendingBytes;
    std::vector<float> recorded;
    std::vector<double> arrivalTimes;
    std::vector<double> firstSampleTimes; /**< as dated by each arrival */
};
