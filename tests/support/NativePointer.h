// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace TestSupport {

/// The pointer as the platform drives it: every event goes in through the
/// native window of a top-level widget, which finds the widget under the
/// pointer, grabs the mouse for a drag and sends enter and leave as the
/// pointer crosses widgets. Points are given in the coordinates of any
/// widget of that window.
class NativePointer
{
public:
    explicit NativePointer(QWidget &window)
        : m_window(window)
    {
    }

    /// A point of a widget in the window's coordinates. A point beyond the
    /// window's right or bottom edge comes to its last pixel, as the platform
    /// reports a pointer held beyond them.
    QPoint inWindow(const QWidget *widget, QPoint at) const
    {
        QPoint point = widget->mapTo(&m_window, at);
        point.setX(std::min(point.x(), m_window.width() - 1));
        point.setY(std::min(point.y(), m_window.height() - 1));
        // QTest takes the null point for the window's centre.
        return point.isNull() ? QPoint(0, 1) : point;
    }

    void move(const QWidget *widget, QPoint at) const { QTest::mouseMove(native(), inWindow(widget, at)); }
    void press(const QWidget *widget, QPoint at, Qt::MouseButton button = Qt::LeftButton) const
    {
        QTest::mousePress(native(), button, {}, inWindow(widget, at));
    }
    void release(const QWidget *widget, QPoint at, Qt::MouseButton button = Qt::LeftButton) const
    {
        QTest::mouseRelease(native(), button, {}, inWindow(widget, at));
    }
    void click(const QWidget *widget, QPoint at, Qt::MouseButton button = Qt::LeftButton) const
    {
        QTest::mouseClick(native(), button, {}, inWindow(widget, at));
    }
    void doubleClick(const QWidget *widget, QPoint at) const
    {
        QTest::mouseDClick(native(), Qt::LeftButton, {}, inWindow(widget, at));
    }
    /// A move with the left button held, delivered at once, without running
    /// the event loop.
    void dragTo(const QWidget *widget, QPoint at) const
    {
        const QPoint point = inWindow(widget, at);
        QMouseEvent move(QEvent::MouseMove, point, m_window.mapToGlobal(point), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(native(), &move);
    }
    /// A move to a point between the window's pixels, as a scaled screen
    /// reports one; QTest's moves are whole pixels.
    void moveExactly(QPointF inWindow) const
    {
        static int timestamp = 0;
        timestamp += 10;
        qt_handleMouseEvent(native(), inWindow, m_window.mapToGlobal(inWindow), Qt::NoButton, Qt::NoButton,
                            QEvent::MouseMove, Qt::NoModifier, timestamp);
        QCoreApplication::processEvents();
    }
    /// The pointer comes into the window at a point.
    void enter(const QWidget *widget, QPoint at) const
    {
        const QPoint point = inWindow(widget, at);
        QEnterEvent enter(point, point, m_window.mapToGlobal(point));
        QCoreApplication::sendEvent(native(), &enter);
    }
    /// The pointer leaves the window.
    void leave() const
    {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(native(), &leave);
    }
    /// The wheel turned by `notches`, away from the player where positive.
    void turnWheel(const QWidget *widget, QPoint at, int notches) const
    {
        const QPoint point = inWindow(widget, at);
        QWheelEvent wheel(point, m_window.mapToGlobal(point), QPoint(), QPoint(0, notches * 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(native(), &wheel);
    }

private:
    QWindow *native() const { return m_window.windowHandle(); }

    QWidget &m_window;
};

} // namespace TestSupport
