#pragma once

#include "game/GameState.h"
#include "widgets/DrawGrid.h"

#include <QMainWindow>

#include <chrono>
#include <cstdint>
#include <memory>

class ClipPlayer;
class QKeyEvent;
class QPainter;

namespace Ui {
class TfrmMain;
}

/// A colour laid out as 0x00BBGGRR: red in the lowest byte.
using TColor = std::uint32_t;

constexpr TColor WaterColor = 0x00FFFF00;
constexpr TColor HitColor = 0x000000FF;
constexpr TColor MissColor = 0x00FF0000;
constexpr TColor CheatBoatColor = 0x0000FFFF;

/// The game's one window: settings, the board, its read-out and the status memo.
/// It paints and describes the board's cells for its grid.
class TfrmMain : public QMainWindow, private DrawGrid::CellSource
{
    Q_OBJECT

public:
    /// What the game's generator is seeded from, once per window.
    using SeedClock = std::chrono::system_clock::time_point (*)();

    explicit TfrmMain(ClipPlayer &clipPlayer, QWidget *parent = nullptr,
                      SeedClock seedClock = std::chrono::system_clock::now);
    ~TfrmMain() override;

    const Orlet::Skerrow::GameState &gameState() const { return game; }
    TColor boatColor() const { return BoatColor; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Lifecycle
    void styleForm();
    void connectHandlers();
    void orderTabStops();
    void FormCreate();
    void placeOnScreen();
    void FormDestroy();
    void btnNewGameClick();
    void seedGenerator();

    // Layout, settings and the read-out
    void ResetView();
    void LayoutGrid();
    void UpdateCellLabels();
    void shtPierResize();
    void splitHorizontalMoved();
    void OnCellCountChange();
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
    bool isFramed(int column, int row) const;
    TColor cellColor(int column, int row) const;
    QString describeCell(int column, int row) const override;
    void chkCheatsClick();
    void SetBoatColor(bool reveal);
    void FormKeyDown(const QKeyEvent &event);

    // Shot feedback
    void ShootCurrentCell();
    void PlayShotClip(Orlet::Skerrow::ShotClip clip);
    void AddStatusMessage(const char *text);

    std::unique_ptr<Ui::TfrmMain> ui;
    ClipPlayer &clipPlayer;
    SeedClock seedClock;
    Orlet::Skerrow::GameState game;

    int rows = 0;
    int columns = 0;
    int cellWidth = 0;
    int cellHeight = 0;
    int currentRow = 0;
    int currentColumn = 0;
    int previousRow = 0;
    int previousColumn = 0;
    bool pointerOutside = false;
    const char *hitClipName = nullptr;
    const char *missClipName = nullptr;
    bool cheatsAtStart = false;
    /// The colour of unhit boat cells: water while the fleet is hidden.
    TColor BoatColor = WaterColor;
};
