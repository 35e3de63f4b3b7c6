#include "DeferredClipPlayer.h"

#include <QEvent>
#include <QTimer>
#include <QWindow>

DeferredClipPlayer::DeferredClipPlayer(const QString &modulePath, QObject *parent)
    : QObject(parent)
    , module(modulePath)
{
}

// The player goes first; the module stays loaded, as its code may still be
// referred to by Qt until the program ends.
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

void DeferredClipPlayer::load()
{
    if (loadTried)
        return;
    loadTried = true;
    using Create = ClipPlayer *(*)();
    if (auto create = reinterpret_cast<Create>(module.resolve("createSkerrowClipPlayer")))
        player.reset(create());
    else
        qWarning("No sound: %s", qPrintable(module.errorString()));
}

void DeferredClipPlayer::play(const char *clipName)
{
    load();
    if (player)
        player->play(clipName);
}
