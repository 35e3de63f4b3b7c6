// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound/ClipPlayer.h"

#include <QStringList>

/// Remembers every clip the window asks for, in order.
class RecordingClipPlayer : public ClipPlayer
{
public:
    void play(const char *clipName) override { played.append(QString::fromLatin1(clipName)); }

    QStringList played;
};
