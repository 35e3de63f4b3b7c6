// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/ClipFeed.h"

#include <algorithm>
#include <cstring>

ClipFeed::ClipFeed(QObject *parent)
    : QIODevice(parent)
{
    // Unbuffered, so that QIODevice holds back no bytes of an old clip that startClip() could not
    // replace.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

void ClipFeed::startClip(const QByteArray &pcm)
{
    clip = pcm; // shared, not copied
    position = 0;
    // Sent last, as a directly connected slot may read the new clip at once.
    emit readyRead();
}

qint64 ClipFeed::bytesAvailable() const
{
    return clip.size() - position + QIODevice::bytesAvailable();
}

bool ClipFeed::reset()
{
    clip.clear();
    position = 0;
    return true;
}

qint64 ClipFeed::readData(char *data, qint64 maxSize)
{
    // With nothing left this gives 0, which means no data for now; -1 would mean the end.
    const qsizetype count = std::min<qint64>(maxSize, clip.size() - position);
    std::memcpy(data, clip.constData() + position, std::size_t(count));
    position += count;
    return count;
}

qint64 ClipFeed::writeData(const char *, qint64)
{
    return -1;
}
