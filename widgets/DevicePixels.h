// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where a widget's logical pixels land on the device at any scale factor,
// worked out the way Qt places widgets in their window, so that what is
// painted in device pixels, where Qt clips paints and where it reports the
// pointer all agree. Nothing here knows a widget: the arithmetic is tested
// alone.

#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QTransform>
#include <QtMath>

/// Logical positions in a widget mapped to device pixels, counted from the
/// device pixel on which the widget begins. Qt maps each logical edge of a
/// window to the nearest device pixel edge, and so does this, from the
/// window's origin: a widget's own edges move with its place in the window.
class DeviceMapping
{
public:
    /// A pointer on device pixel N reaches a widget as N divided by the
    /// ratio; multiplied back, it may fall a hair short of N.
    static constexpr qreal PixelTolerance = 1e-6;

    /// ratio: device pixels per logical pixel; origin: where the widget
    /// begins in its window, in logical pixels.
    DeviceMapping(qreal ratio, QPoint origin)
        : m_ratio(ratio)
        , m_origin(origin)
    {
    }

    /// The device pixel edge on which a logical edge lands.
    int x(int logicalX) const { return edge(m_origin.x(), logicalX); }
    int y(int logicalY) const { return edge(m_origin.y(), logicalY); }
    QRect rect(const QRect &logical) const
    {
        const int left = x(logical.x());
        const int top = y(logical.y());
        return QRect(left, top, x(logical.x() + logical.width()) - left,
                     y(logical.y() + logical.height()) - top);
    }

    /// The device pixel under a logical point.
    int pixelX(qreal logicalX) const { return pixel(m_origin.x(), logicalX); }
    int pixelY(qreal logicalY) const { return pixel(m_origin.y(), logicalY); }

private:
    int edge(int origin, int logical) const
    {
        return qRound((origin + logical) * m_ratio) - qRound(origin * m_ratio);
    }
    int pixel(int origin, qreal logical) const
    {
        return qFloor((origin + logical) * m_ratio + PixelTolerance) - qRound(origin * m_ratio);
    }

    qreal m_ratio;
    QPoint m_origin;
};

/// Of count spans [edge(i), edge(i + 1)) laid end to end, the index of the
/// one that holds the pixel: -1 before the first span, count from the end
/// of the last on. Spans of no width hold nothing.
template<typename Edge>
int spanHolding(int pixel, int count, Edge edge)
{
    if (pixel < edge(0))
        return -1;
    if (pixel >= edge(count))
        return count;
    int first = 0;
    int last = count; // edge(first) <= pixel < edge(last)
    while (last - first > 1) {
        const int middle = (first + last) / 2;
        (edge(middle) <= pixel ? first : last) = middle;
    }
    return first;
}

/// From here on the painter works in device pixels, with its origin on the
/// device pixel where the widget begins: nothing it paints is scaled, so no
/// edge falls between two device pixels.
inline void paintInDevicePixels(QPainter &painter)
{
    const QTransform toDevice = painter.deviceTransform();
    painter.setWorldTransform(QTransform::fromTranslate(qRound(toDevice.dx()), qRound(toDevice.dy()))
                              * toDevice.inverted());
}
