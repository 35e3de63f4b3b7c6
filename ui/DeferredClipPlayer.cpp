// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/DeferredClipPlayer.h"

#include <QEvent>
#include <QTimer>
#include <QWindow>

DeferredClipPlayer::DeferredClipPlayer(const QString &pluginPath, QObject *parent)
    : QObject(parent)
    , plugin(pluginPath)
{
}

// The player goes with its window; the plugin's code stays loaded, as a
// sound thread stuck in the sound library still runs it (see
// AudioClipPlayer).
DeferredClipPlayer::~DeferredClipPlayer() = default;

void DeferredClipPlayer::loadAfterExposed(QWindow *window)
{
    window->installEventFilter(this);
}

bool DeferredClipPlayer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose) {
        watched->removeEventFilter(this);
        QTimer::singleShot(0, this, &DeferredClipPlayer::load);
    }
    return QObject::eventFilter(watched, event);
}

// Qt checks the plugin's metadata first, so a plugin built against another
// Qt is refused with a reason instead of being run.
void DeferredClipPlayer::load()
{
    if (loadTried)
        return;
    loadTried = true;
    pluginInstance.reset(plugin.instance());
    player = qobject_cast<ClipPlayer *>(pluginInstance.get());
    if (player)
        return;
    qWarning("No sound: %s", pluginInstance ? "the plugin plays no clips" : qPrintable(plugin.errorString()));
    pluginInstance.reset();
}

void DeferredClipPlayer::play(const char *clipName)
{
    load();
    if (player)
        player->play(clipName);
}
