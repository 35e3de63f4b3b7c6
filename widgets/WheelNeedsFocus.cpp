// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/WheelNeedsFocus.h"

#include <QEvent>
#include <QWidget>

WheelNeedsFocus::WheelNeedsFocus(QObject *parent)
    : QObject(parent)
{
}

// Filtered out but not accepted, the wheel passes on to the parent widget,
// so a scroll area behind still scrolls.
bool WheelNeedsFocus::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel || !watched->isWidgetType()
        || static_cast<QWidget *>(watched)->hasFocus())
        return false;
    event->ignore();
    return true;
}
