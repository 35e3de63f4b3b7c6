// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/PlacementRules.h"

#include <algorithm>

QRect placeWindow(QRect available, QMargins frame, QSize wanted, QSize minimum)
{
    const QSize client = wanted.boundedTo(available.size().shrunkBy(frame)).expandedTo(minimum);
    QRect framed(QPoint(0, 0), client.grownBy(frame));
    framed.moveCenter(available.center());
    framed.moveTopLeft(
        QPoint(std::max(framed.left(), available.left()), std::max(framed.top(), available.top())));
    return framed.marginsRemoved(frame);
}

QRect roomBesidePanels(QRect screen, QMargins frame, QSize wanted, int panelAllowance)
{
    const QSize framed = wanted.grownBy(frame);
    if (framed.width() <= screen.width() && framed.height() <= screen.height())
        return screen;
    return screen.adjusted(0, panelAllowance, 0, 0);
}

namespace {

// The least logical length whose device pixels leave the same remainder
// in steps as the wanted length's do: whole steps from it reach the wanted
// length. 0 (no base) if there is none.
int stepBase(int wanted, qreal ratio)
{
    const int step = std::max(1, qRound(ratio));
    const int remainder = qRound(wanted * ratio) % step;
    for (int base = 1; base < wanted; ++base) {
        if (qRound(base * ratio) % step == remainder)
            return base;
    }
    return 0;
}

} // namespace

QSize resizeStepBase(QSize wanted, qreal ratio)
{
    return {stepBase(wanted.width(), ratio), stepBase(wanted.height(), ratio)};
}
