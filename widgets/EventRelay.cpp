// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/EventRelay.h"

EventRelay::EventRelay(QObject *watched, QEvent::Type type, QObject *parent)
    : QObject(parent)
    , type(type)
{
    watched->installEventFilter(this);
}

bool EventRelay::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == type)
        emit received(event);
    // The base implementation returns false, which lets the event travel on to the watched object;
    // returning true would stop it here.
    return QObject::eventFilter(watched, event);
}
