// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameOracle.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <deque>
#include <optional>
#include <random>

class QSpinBox;
class QWidget;
class WindowFixture;

/// Plays the real window with a seeded stream of random player actions and
/// checks the game after every one. The same seed replays the same actions
/// on the same fleets.
class Monkey : public QObject
{
    Q_OBJECT

public:
    Monkey(WindowFixture &fixture, std::uint64_t seed);

    /// Runs that many actions; returns the first fault, with the seed and
    /// the action that showed it, or an empty text.
    QString run(int actionCount);

    /// What the run did, for the log.
    QString summary() const;

private:
    using Action = QString (Monkey::*)();

    QString playOneAction();

    // Actions: each acts as a player would and says what it did.
    QString clickCell();
    QString clickBoatCell();
    QString doubleClickCell();
    QString otherButtonOnCell();
    QString clickBeyondCells();
    QString clickAnywhere();
    QString doubleClickAnywhere();
    QString dragOverCells();
    QString holdBeyondCells();
    QString movePointerOverGrid();
    QString movePointerElsewhere();
    QString leaveWindow();
    QString pressNavigationKey();
    QString pressCheatsKey();
    QString typeIntoSetting();
    QString clickSpinArrow();
    QString turnWheel();
    QString clickNewGame();
    QString clickCheckBox();
    QString resizeWindow();
    QString dragSplitter();

    // What the window does, heard as it happens.
    void cellSelected(int column, int row);
    void newGameStarted();

    // Checks after every action.
    QString check();
    QString checkCounters() const;
    QString checkMemo() const;
    QString checkClips() const;
    QString checkSettingsAndLayout() const;
    QString checkCheats() const;
    QString checkReadOut() const;
    QString checkPaint() const;

    // The player's hands.
    QPoint reach(QWidget *widget, QPoint at);
    void click(QWidget *widget, QPoint at, Qt::MouseButton button = Qt::LeftButton);
    void doubleClick(QWidget *widget, QPoint at);
    void press(QWidget *widget, QPoint at);
    void moveTo(QWidget *widget, QPoint at);
    void dragTo(QWidget *widget, QPoint at);
    void release(QWidget *widget, QPoint at);
    void key(int key, Qt::KeyboardModifiers modifiers, quint32 scanCode, const QString &text,
             int repeats = 1);
    void typeText(const QString &text);
    void keepFocusOffTheMemo();
    void focusSetting(QSpinBox *box);
    QString focusName() const;
    void settle();

    // Random picks.
    int between(int low, int high);
    bool chance(int percent);
    QPoint pointIn(QWidget *widget);
    QPoint pointInCell(QPoint cell);
    QPoint randomCell();
    QPoint beyondCells();
    QSpinBox *randomSetting();
    QString settingText(const QSpinBox *box);

    WindowFixture &f;
    std::uint64_t m_seed;
    std::mt19937_64 m_random;
    GameOracle m_oracle;

    // What the current action did and is expected to do.
    int m_selections = 0;
    QPoint m_lastSelected;
    int m_expectedSelections = -1;           ///< -1 for any number
    QPoint m_expectedCell{-1, -1};           ///< the last cell chosen, if known
    std::optional<QPoint> m_expectedReadOut; ///< NoCell for a blank read-out
    int m_cheatsToggles = -1;                ///< presses of the hot key, -1 for no key action
    bool m_cheatsBefore = false;
    QStringList m_clips; ///< asked for during this action

    // Expectations kept from action to action.
    QString m_fault; ///< the first fault seen while the window acted
    QStringList m_memoHead;
    int m_memoLines = 0;
    int m_clipCount = 0;
    bool m_pointerOutside = false;

    std::deque<QString> m_recentActions;
    int m_actionsDone = 0;
    int m_games = 0;
    int m_gamesWon = 0;
    int m_shots = 0;
};
