// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/WindowPlacement.h"

#include <algorithm>

// Fits a window with its frame into a free rectangle and centres it there; roomBesidePanels first
// narrows that rectangle for oversized windows.
QRect placeWindow(QRect available, QMargins frame, QSize wanted, QSize minimum)
{
    // The minimum comes last, so it wins even over a smaller room.
    const QSize client = wanted.boundedTo(available.size().shrunkBy(frame)).expandedTo(minimum);
    QRect framed(QPoint(0, 0), client.grownBy(frame));
    framed.moveCenter(available.center());
    // An oversized window would centre past the top left corner; this makes it overflow right and
    // down instead.
    framed.moveTopLeft(QPoint(std::max(framed.left(), available.left()),
                              std::max(framed.top(), available.top())));
    return framed.marginsRemoved(frame);
}

QRect roomBesidePanels(QRect screen, QMargins frame, QSize wanted, int panelAllowance)
{
    const QSize framed = wanted.grownBy(frame);
    if (framed.width() <= screen.width() && framed.height() <= screen.height())
        return screen;
    return screen.adjusted(0, panelAllowance, 0, 0);
}
