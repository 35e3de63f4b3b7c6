// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/SkerrowApplication.h"

#include <QFont>
#include <QMessageBox>

namespace {

// Characters 11 pixels high in any sans-serif face.
constexpr int FormFontPixels = 11;

// Font configuration finds a sans-serif face for this name by itself. A
// style hint finds the same face, but as a font of another kind, whose
// fallbacks Qt then looks up again at start-up: 3 % of the instructions up
// to the window's map.
QFont formFont()
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(FormFontPixels);
    return font;
}

} // namespace

SkerrowApplication::SkerrowApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Skerrow"));
    setDesktopFileName(QStringLiteral("org.orlet.Skerrow"));
    // The form's font is the application's, in place before the first
    // widget: a line edit lays its text out in the application's font before
    // it takes its window's, so a font of the window's own would be one more
    // to load at start-up.
    setFont(formFont());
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
