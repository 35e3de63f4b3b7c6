// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// An independent oracle: it re-derives the rules itself, so it asks nothing of KindOf or BoardColors.
#pragma once

#include "game/GameState.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <algorithm>
#include <vector>

/// An account of the game in play kept apart from the game itself. It learns
/// the fleet when a game starts, works out by the rules what every selected
/// cell must do to the game, and tells where the game parts from the account
/// or from itself.
class GameOracle
{
public:
    /// What selecting a cell must do.
    struct Shot {
        bool taken = false; ///< false while no game is in play
        Orlet::Skerrow::ShotClip clip = Orlet::Skerrow::clipNone;
        std::vector<const char *> messages;
    };

    /// Takes the fleet of the game just started on a board of rows x columns;
    /// returns what is wrong with the new game, or an empty text.
    QString startGame(const Orlet::Skerrow::GameState &game, int rows, int columns, int boats)
    {
        using namespace Orlet::Skerrow;
        m_rows = rows;
        m_columns = columns;
        m_boats = boats;
        m_boatsSunk = 0;
        m_shotsTaken = 0;
        m_gameOver = false;
        m_hits.assign(boats, 0);
        if (!game.HasOcean())
            return QStringLiteral("no Ocean after New Game");
        const CellState *ocean = game.GetOcean()->GetCells();
        m_cells.assign(ocean, ocean + rows * columns);

        std::vector<QRect> boatSpans(boats);
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const CellState v = at(column, row);
                if (v < 0 || v > boats)
                    return QStringLiteral("new board holds %1 at (%2, %3)").arg(v).arg(column).arg(row);
                if (v > 0)
                    boatSpans[v - 1] |= QRect(column, row, 1, 1);
            }
        }
        for (int id = 1; id <= boats; ++id) {
            const QRect span = boatSpans[id - 1];
            const bool straight = (span.width() == BoatLength && span.height() == 1)
                || (span.width() == 1 && span.height() == BoatLength);
            if (!straight || countCells(id) != BoatLength)
                return QStringLiteral("boat %1 is not four cells in a line").arg(id);
        }
        return compare(game);
    }

    /// What selecting the cell must do; the account takes the shot in.
    Shot shoot(int column, int row)
    {
        using namespace Orlet::Skerrow;
        Shot shot;
        if (m_cells.empty() || m_gameOver)
            return shot;
        shot.taken = true;
        if (column < 0 || row < 0 || column >= m_columns || row >= m_rows) {
            shot.messages = {"That's not a legal shot."};
            return shot;
        }
        CellState &cell = at(column, row);
        if (cell == OpenWater) {
            cell = MissedCell;
            ++m_shotsTaken;
            shot.clip = clipMiss;
            shot.messages = {"Missed."};
            return shot;
        }
        if (cell == MissedCell || cell > HitMark) {
            shot.messages = {"You've tried that."};
            return shot;
        }
        const int hits = ++m_hits[cell - 1];
        cell += HitMark;
        ++m_shotsTaken;
        shot.clip = clipHit;
        if (hits < BoatLength) {
            shot.messages = {"Hit!"};
            return shot;
        }
        shot.messages = {"You sunk my boat!"};
        if (++m_boatsSunk == m_boats) {
            m_gameOver = true;
            shot.messages.push_back("Game over!");
        }
        return shot;
    }

    /// Where the game differs from the account or breaks its own rules, or an
    /// empty text.
    QString compare(const Orlet::Skerrow::GameState &game) const
    {
        using namespace Orlet::Skerrow;
        if (!game.HasOcean())
            return QStringLiteral("no Ocean in play");
        const CellState *ocean = game.GetOcean()->GetCells();
        int marked = 0;
        std::vector<int> hitCells(m_boats, 0);
        for (int row = 0; row < DisplayBoardSize; ++row) {
            for (int column = 0; column < DisplayBoardSize; ++column) {
                const CellState shown = game.DisplayBoard()[row][column];
                const bool inside = row < m_rows && column < m_columns;
                const CellState expected = inside ? at(column, row) : OpenWater;
                if (shown != expected)
                    return QStringLiteral("DisplayBoard[%1][%2] is %3, not %4")
                        .arg(row)
                        .arg(column)
                        .arg(shown)
                        .arg(expected);
                if (!inside)
                    continue;
                const CellState own = ocean[row * m_columns + column];
                if (own != expected)
                    return QStringLiteral("Ocean cell (%1, %2) is %3, not %4")
                        .arg(column)
                        .arg(row)
                        .arg(own)
                        .arg(expected);
                if (own == MissedCell || own > HitMark)
                    ++marked;
                if (own > HitMark && own - HitMark <= m_boats)
                    ++hitCells[own - HitMark - 1];
            }
        }

        int sunk = 0;
        for (int id = 1; id <= m_boats; ++id) {
            const int hits = game.GetOcean()->HitsOf(id);
            if (hits != hitCells[id - 1] || hits != m_hits[id - 1])
                return QStringLiteral("boat %1 counts %2 hits on %3 hit cells, not %4")
                    .arg(id)
                    .arg(hits)
                    .arg(hitCells[id - 1])
                    .arg(m_hits[id - 1]);
            sunk += hits == BoatLength;
        }
        if (game.BoatCount() != m_boats || game.BoatsSunk() != sunk || sunk != m_boatsSunk)
            return QStringLiteral("%1 of %2 boats sunk, not %3 of %4")
                .arg(game.BoatsSunk())
                .arg(game.BoatCount())
                .arg(sunk)
                .arg(m_boats);
        if (game.ShotsTaken() != marked || marked != m_shotsTaken)
            return QStringLiteral("%1 shots taken, %2 cells shot at, not %3")
                .arg(game.ShotsTaken())
                .arg(marked)
                .arg(m_shotsTaken);
        if (game.GameOver() != (sunk == m_boats) || game.GameOver() != m_gameOver)
            return QStringLiteral("game over is %1 with %2 of %3 boats sunk")
                .arg(game.GameOver())
                .arg(sunk)
                .arg(m_boats);
        return {};
    }

    int boatsRemaining() const { return m_boats - m_boatsSunk; }
    int shotsTaken() const { return m_shotsTaken; }
    bool gameOver() const { return m_gameOver; }

    /// The unhit boat cells, as a player who cheats would see them.
    std::vector<QPoint> unhitBoatCells() const
    {
        std::vector<QPoint> found;
        for (int row = 0; row < m_rows; ++row) {
            for (int column = 0; column < m_columns; ++column) {
                const int v = at(column, row);
                if (v > 0 && v <= Orlet::Skerrow::HitMark)
                    found.emplace_back(column, row);
            }
        }
        return found;
    }

private:
    Orlet::Skerrow::CellState &at(int column, int row) { return m_cells[row * m_columns + column]; }
    Orlet::Skerrow::CellState at(int column, int row) const { return m_cells[row * m_columns + column]; }

    int countCells(Orlet::Skerrow::CellState v) const
    {
        return static_cast<int>(std::count(m_cells.begin(), m_cells.end(), v));
    }

    std::vector<Orlet::Skerrow::CellState> m_cells;
    std::vector<int> m_hits;
    int m_rows = 0;
    int m_columns = 0;
    int m_boats = 0;
    int m_boatsSunk = 0;
    int m_shotsTaken = 0;
    bool m_gameOver = false;
};
