// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "sound/PulseConnection.h"

class PulseStream;

/// Plays the four embedded clips through the default audio output, one at a
/// time, on the thread it lives in. Without a sound server it stays silent.
///
/// The clips go through one stream, kept open for this object's life (see
/// PulseStream), which the server moves to whatever output the user picks.
/// A few seconds after the last clip ends, the stream rests, so that an idle
/// game keeps neither the sound server nor the sound card awake.
class ClipOutput : public QObject
{
    Q_OBJECT

public:
    /// Reads the clips.
    explicit ClipOutput(QObject *parent = nullptr);
    ~ClipOutput() override;

    /// Connects to the sound server and opens the stream, where not yet
    /// done; that takes tens of ms, so done ahead it stays out of the first
    /// clip.
    void connectToServer();

    /// Starts the named clip, cutting the one still playing. A clip that
    /// cannot start within a fifth of a second of `requestedAt` belongs to
    /// no shot the player remembers, and is dropped. Unknown names are
    /// ignored.
    void play(const std::string &clipName, std::chrono::steady_clock::time_point requestedAt);

private:
    std::map<std::string, QByteArray> clips;
    PulseConnection connection; /**< outlives the stream */
    std::unique_ptr<PulseStream> stream;
    QTimer restTimer; /**< runs from each clip until the stream may rest */
};
