// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QEvent>
#include <QObject>

/// Hands each event of one type that one object receives to a signal, and
/// lets the event go on to that object as before. An owner learns of, say,
/// a key press on a native window or the resize of a page without being a
/// filter for several unrelated things at once.
class EventRelay : public QObject
{
    Q_OBJECT

public:
    /// Watches `watched` for as long as both live; the relay belongs to `parent`.
    EventRelay(QObject *watched, QEvent::Type type, QObject *parent);

signals:
    /// Emitted before the watched object itself receives the event.
    void received(QEvent *event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QEvent::Type type;
};
