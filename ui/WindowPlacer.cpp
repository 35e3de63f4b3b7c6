// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/WindowPlacer.h"

#include "ui/PlacementRules.h"
#include "widgets/EventRelay.h"

#include <QGuiApplication>
#include <QPointF>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cmath>

namespace {

// Qt cannot see a Wayland desktop's panels: a window too large for the
// screen leaves this much of it free (a panel of GNOME, KDE or weston fits).
constexpr int WaylandPanelAllowance = 48;

// The part of the screen that panels leave free, in the coordinates windows
// are placed in.
QRect freeArea(const QScreen &display)
{
    QRect area = display.availableGeometry();
#if QT_VERSION >= QT_VERSION_CHECK(6, 11, 0)
    // Qt 6.11 scales the free area's size but leaves its offset from the
    // screen's corner in device pixels: a window placed there would stand
    // that much too far from a top or left panel.
    const QPoint corner = display.geometry().topLeft();
    const QPointF offset = QPointF(area.topLeft() - corner) / display.devicePixelRatio();
    area.moveTopLeft(corner + offset.toPoint());
#endif
    return area;
}

// Where a window of the wanted client size may lie on its screen, frame
// included.
QRect roomOnScreen(const QScreen &display, QMargins frame, QSize wanted)
{
    QRect room = freeArea(display);
    // At a fractional scale the area and the frame are rounded to whole
    // logical pixels; a pixel kept free on each side absorbs that.
    const qreal ratio = display.devicePixelRatio();
    if (ratio != std::floor(ratio))
        room = room.marginsRemoved(QMargins(1, 1, 1, 1));
    if (QGuiApplication::platformName() == QLatin1String("wayland"))
        return roomBesidePanels(room, frame, wanted, WaylandPanelAllowance);
    return room;
}

} // namespace

WindowPlacer::WindowPlacer(QWidget &window, QSize wanted)
    : window(window)
    , wanted(wanted)
{
}

void WindowPlacer::start()
{
    placeOnScreen();
    QWindow *handle = window.windowHandle();
    connect(new EventRelay(handle, QEvent::Expose, this), &EventRelay::received, this,
            &WindowPlacer::placeInFrame);
    connect(handle, &QWindow::screenChanged, this, &WindowPlacer::keepOnScreen);
}

// An X window manager keeps the window to its resize steps.
void WindowPlacer::followResizeSteps(const QScreen &display)
{
    window.setBaseSize(resizeStepBase(wanted, display.devicePixelRatio()));
}

void WindowPlacer::placeOnScreen()
{
    const QScreen *display = window.screen();
    if (!display) {
        window.resize(wanted);
        return;
    }
    const QMargins frame = window.windowHandle()->frameMargins();
    followResizeSteps(*display);
    // The geometry is the client's: placed by its frame, the window would
    // land where a frame not yet known (none, before it is shown) puts it.
    window.setGeometry(
        placeWindow(roomOnScreen(*display, frame, wanted), frame, wanted, window.minimumSize()));
}

// The window manager frames the window only once it is shown: the first
// time the window is on the screen, it is placed again, with the frame.
void WindowPlacer::placeInFrame()
{
    if (placedInFrame || !window.windowHandle()->isExposed())
        return;
    placedInFrame = true;
    placeOnScreen();
}

// Taken to a screen of another size or scale, the window is placed again
// only when it no longer fits there; its resize steps follow the scale.
void WindowPlacer::keepOnScreen()
{
    const QScreen *display = window.screen();
    if (!display)
        return;
    followResizeSteps(*display);
    const QSize room = roomOnScreen(*display, window.windowHandle()->frameMargins(), wanted).size();
    const QSize framed = window.frameGeometry().size();
    if (framed.width() > room.width() || framed.height() > room.height())
        placeOnScreen();
}
