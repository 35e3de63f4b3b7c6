// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QSize>

class QScreen;
class QWidget;

/// Keeps a top-level window on its screen as the window manager and the
/// screens have it: no part of the window, least of all its title bar, lies
/// off the screen. The rules of where are in ui/PlacementRules.h; this
/// applies them when the window opens, once the window manager has framed
/// it, and on another screen where it no longer fits.
class WindowPlacer : public QObject
{
    Q_OBJECT

public:
    /// The window is to open at the `wanted` client size, or as large as
    /// fits; it is placed from start() on.
    WindowPlacer(QWidget &window, QSize wanted);

    /// Places the window now, and from then on follows it. The window has
    /// its native window already.
    void start();

private:
    void placeOnScreen();
    void placeInFrame();
    void keepOnScreen();
    void followResizeSteps(const QScreen &display);

    QWidget &window;
    const QSize wanted;
    bool placedInFrame = false; ///< placed again with the window manager's frame
};
