// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QSpinBox>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

namespace TestSupport {

/// Turns the wheel one notch up over the middle of a spin box, as the window
/// system does: the event goes to the control under the pointer, the box's
/// line edit, and only such a spontaneous event passes on to the box and may
/// give it the focus. Delivered through notify(), as QTest delivers keys:
/// sendEvent() would make it an ordinary one. False when no control lay
/// under the middle of the box, and the box itself took the event.
inline bool turnWheelOver(QSpinBox *box)
{
    QWidget *underPointer = box->childAt(box->rect().center());
    QWidget *target = underPointer ? underPointer : box;
    const QPointF position = target->rect().center();
    QWheelEvent wheel(position, target->mapToGlobal(position), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::instance()->notify(target, &wheel);
    return underPointer != nullptr;
}

} // namespace TestSupport
