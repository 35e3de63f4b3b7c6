#pragma once

#include "ClipPlayer.h"

#include <QLibrary>
#include <QObject>

#include <memory>

class QWindow;

/// Plays clips through the audio module, loaded only when the window has
/// been shown (or at the first clip, if that comes sooner): Qt Multimedia and
/// the sound server's libraries then cost the start-up nothing. Without the
/// module the game stays silent.
class DeferredClipPlayer : public QObject, public ClipPlayer
{
    Q_OBJECT

public:
    explicit DeferredClipPlayer(const QString &modulePath, QObject *parent = nullptr);
    ~DeferredClipPlayer() override;

    /// Loads the module once the window has first been shown.
    void loadAfterExposed(QWindow *window);
    /// Loads the module now, unless that was tried already.
    void load();
    bool isLoaded() const { return player != nullptr; }

    void play(const char *clipName) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLibrary module;
    bool loadTried = false;
    std::unique_ptr<ClipPlayer> player;
};
