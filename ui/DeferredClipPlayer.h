// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sound/ClipPlayer.h"

#include <QObject>
#include <QPluginLoader>

#include <memory>

class QWindow;

/// Plays clips through the audio plugin, loaded only when the window has
/// been shown (or at the first clip, if that comes sooner): the sound server's
/// libraries then cost the start-up nothing. Without the
/// plugin the game stays silent.
class DeferredClipPlayer : public QObject, public ClipPlayer
{
    Q_OBJECT
    Q_INTERFACES(ClipPlayer)

public:
    explicit DeferredClipPlayer(const QString &pluginPath, QObject *parent = nullptr);
    ~DeferredClipPlayer() override;

    /// Loads the plugin once the window has first been shown.
    void loadAfterExposed(QWindow *window);
    /// Loads the plugin now, unless that was tried already.
    void load();
    bool isLoaded() const { return player != nullptr; }

    void play(const char *clipName) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPluginLoader plugin;
    bool loadTried = false;
    std::unique_ptr<QObject> pluginInstance;
    ClipPlayer *player = nullptr; // the instance, once it proved to be a player
};
