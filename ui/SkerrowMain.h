// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's window, unit SkerrowMain.
//
// Two kinds of name meet here. The names from the window's design keep
// their capitalised form: the class TfrmMain; the form's controls (spnRows,
// spnColumns, spnBoats, gridPier, shtPier, chkCheats, btnNewGame, mmoStatus,
// ...); the handlers named after a control and its event, or after the form
// (gridPierDrawCell, gridPierSelectCell, btnNewGameClick, shtPierResize,
// chkCheatsClick, OnCellCountChange, FormCreate, FormDestroy, FormKeyDown,
// ...); the design's steps (ResetView, LayoutGrid, UpdateCellLabels,
// RedrawPointerCells, ShootCurrentCell, PlayShotClip, AddStatusMessage,
// SetBoatColor) and its BoatColor. The program's own helpers around them
// are in lower camel case (styleForm, connectHandlers, orderTabStops,
// cellColor, describeCell, ...).
//
// A name of the form (resources/SkerrowMain.ui) begins with what it names:
// Tfrm the form's class, pge a page control, sht a page of it, pnl a panel,
// split a splitter, grid the board, mmo a memo, bar a tool or status bar,
// btn the tool bar's button (an action), spn a spin box, chk a check box,
// lbl a label, lay a layout and spc a spacer. The design's numbered labels
// (Label1, Label6, ...) are labels too, and centralWidget is the name Qt
// gives a main window's central widget.
#pragma once

#include "game/GameState.h"
#include "ui/BoardColors.h"
#include "ui/WindowPlacer.h"
#include "widgets/DrawGrid.h"

#include <QMainWindow>

#include <chrono>
#include <memory>
#include <vector>

class ClipPlayer;
class QKeyEvent;
class QPainter;

namespace Ui {
class TfrmMain;
}

/// The game's one window: settings, the board, its read-out and the status memo.
/// It paints and describes the board's cells for its grid.
class TfrmMain : public QMainWindow, private DrawGrid::CellSource
{
    Q_OBJECT

public:
    /// What the game's generator is seeded from, once per window.
    using SeedClock = std::chrono::system_clock::time_point (*)();

    explicit TfrmMain(ClipPlayer &clipPlayer, SeedClock seedClock = std::chrono::system_clock::now,
                      QWidget *parent = nullptr);
    ~TfrmMain() override;

    const Orlet::Skerrow::GameState &gameState() const { return game; }
    BoardColors::TColor boatColor() const { return BoatColor; }

private:
    // Lifecycle
    void styleForm();
    void connectHandlers();
    void orderTabStops();
    void FormCreate();
    void showIconOnceExposed();
    void FormDestroy();
    void btnNewGameClick();
    void newGameChosen();
    void seedGenerator();

    // Layout, settings and the read-out
    void ResetView();
    void LayoutGrid();
    void UpdateCellLabels();
    void shtPierResize();
    void splitHorizontalMoved();
    void OnCellCountChange();
    void readBoardSize();
    void chkAltSoundsClick();
    void collapseStatusMemo();
    void showCounters(const std::string &shotsTaken, const std::string &boatsRemaining);

    // The board
    void paintCell(QPainter &painter, int column, int row, const QRect &rect) override;
    void gridPierDrawCell(QPainter &painter, int ACol, int ARow, const QRect &Rect);
    void gridPierSelectCell(int ACol, int ARow);
    void gridPierMouseMove(QPointF position);
    void gridPierMouseEnter();
    void gridPierMouseLeave();
    void RedrawPointerCells();
    void followKeyboard(int column, int row);
    void dropKeyboardFrame();
    bool isFramed(int column, int row) const;
    BoardColors::TColor cellColor(int column, int row) const;
    QString describeCell(int column, int row) const override;
    void chkCheatsClick();
    void SetBoatColor(bool reveal);
    void FormKeyDown(const QKeyEvent &event);

    // Shot feedback
    void ShootCurrentCell();
    void PlayShotClip(Orlet::Skerrow::ShotClip clip);
    void AddStatusMessage(const char *text);
    void announceShot(QPoint cell, const std::vector<const char *> &messages);

    std::unique_ptr<Ui::TfrmMain> ui;
    ClipPlayer &clipPlayer;
    SeedClock seedClock;
    /// Keeps all of the window on its screen, the tool bar with New Game
    /// and the title bar above all.
    WindowPlacer placer;
    Orlet::Skerrow::GameState game;

    // The view's state, as the design keeps it.
    int rows = 0;                ///< spnRows' last valid value: the grid's row count
    int columns = 0;             ///< spnColumns' last valid value: the grid's column count
    int currentRow = 0;          ///< the row under the pointer or last selected; -1 none
    int currentColumn = 0;       ///< the column under the pointer or last selected; -1 none
    int previousRow = 0;         ///< currentRow before the last pointer move
    int previousColumn = 0;      ///< currentColumn before the last pointer move
    bool pointerOutside = false; ///< the pointer has left gridPier: no frame, blank read-out
    /// The frame is on the cell the keys act on, since the last navigation
    /// key, until the pointer moves over the board or the board loses the
    /// focus: shown also with the pointer outside.
    bool keyboardFramed = false;
    const char *hitClipName = nullptr;  ///< the hit clip chkAltSounds picks: HIT1 or HIT2
    const char *missClipName = nullptr; ///< the miss clip chkAltSounds picks: MISS1 or MISS2
    bool cheatsAtStart = false;         ///< chkCheats' state when the form opens
    /// The colour of unhit boat cells, after chkCheats: water while the fleet is hidden.
    BoardColors::TColor BoatColor = BoardColors::WaterColor;
};
