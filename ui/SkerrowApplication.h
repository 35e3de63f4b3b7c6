// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>

#include <exception>

/// The application object, whose font is the game window's. An exception
/// that escapes an event handler is reported to the player and the event
/// loop goes on.
class SkerrowApplication : public QApplication
{
    Q_OBJECT

public:
    SkerrowApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    /// Shows the error dialog; an empty message stands for an unknown error.
    static void showException(const QString &message);

    /// Runs work, reporting any exception it throws instead of passing it on.
    /// Returns false when an exception was reported.
    template<typename Work>
    static bool reportExceptions(Work &&work)
    {
        try {
            work();
            return true;
        } catch (const std::exception &error) {
            showException(QString::fromLocal8Bit(error.what()));
        } catch (...) {
            showException(QString());
        }
        return false;
    }
};
