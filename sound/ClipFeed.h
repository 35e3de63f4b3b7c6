// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QIODevice>

/// What an audio sink that stays open reads from: the clip playing now, then
/// nothing until the next. Starting a clip replaces the one being read, so
/// the sink plays the new clip right after what it holds already.
///
/// It never reports its end: Qt 6.8 drains the stream of a sink whose source
/// is at its end each time it runs dry, and PipeWire's PulseAudio server takes
/// nothing more into a drained stream until it is closed.
class ClipFeed : public QIODevice
{
    Q_OBJECT

public:
    explicit ClipFeed(QObject *parent = nullptr);

    /// Reads `pcm` from its start from now on, in place of what was left.
    void startClip(const QByteArray &pcm);

    bool isSequential() const override { return true; }
    bool atEnd() const override { return false; }
    qint64 bytesAvailable() const override;
    /// What a sink does to its source as it closes: the clip is dropped.
    bool reset() override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    QByteArray clip;
    qsizetype position = 0;
};
