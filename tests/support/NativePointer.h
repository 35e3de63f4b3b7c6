// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTest>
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

private:
    QWindow *native() const { return m_window.windowHandle(); }

    QWidget &m_window;
};

} // namespace TestSupport
