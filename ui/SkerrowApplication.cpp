// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/SkerrowApplication.h"

#include <QMessageBox>

SkerrowApplication::SkerrowApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Skerrow"));
    setDesktopFileName(QStringLiteral("org.orlet.Skerrow"));
}

bool SkerrowApplication::notify(QObject *receiver, QEvent *event)
{
    bool handled = false;
    reportExceptions([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

void SkerrowApplication::showException(const QString &message)
{
    QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Skerrow"), message);
}
