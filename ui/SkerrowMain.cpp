// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/SkerrowMain.h"

#include "form/ui_SkerrowMain.h"
#include "model/Random.h"
#include "resources/SkerrowIcon.h"
#include "sound/ClipPlayer.h"
#include "ui/SkerrowApplication.h"
#include "ui/WindowPlacer.h"
#include "widgets/EventRelay.h"
#include "widgets/WheelNeedsFocus.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTabBar>
#include <QTextCursor>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <iterator>
#include <random>

using namespace Orlet::Skerrow;
using namespace BoardColors;

namespace {

// The window opens at this client size; the form's geometry says the same,
// so that Designer shows the window as the player sees it.
constexpr QSize WindowSize(560, 660);
// A memo dragged to this height or less closes.
constexpr int StatusMemoSnapHeight = 30;
constexpr int ReadOutFontPixels = 16;
const QKeySequence NewGameShortcut(Qt::CTRL | Qt::Key_N);
// What a screen reader says of a game the player started.
const QString NewGameMessage = QStringLiteral("New game.");
// Where X11 and Wayland report the 0 key of the digit row.
constexpr quint32 DigitRowZeroScanCode = 19;

// Ctrl+Shift+0 on the digit row, Alt allowed. Shift+0 reaches Qt as ")" on
// most layouts, so the key is told by its physical code where there is one.
bool isCheatsHotKey(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if (!(modifiers & Qt::ControlModifier) || !(modifiers & Qt::ShiftModifier)
        || (modifiers & Qt::KeypadModifier))
        return false;
    if (event.nativeScanCode() != 0)
        return event.nativeScanCode() == DigitRowZeroScanCode;
    return event.key() == Qt::Key_0;
}

} // namespace

TfrmMain::TfrmMain(ClipPlayer &clipPlayer, SeedClock seedClock, QWidget *parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::TfrmMain>())
    , clipPlayer(clipPlayer)
    , seedClock(seedClock)
    , placer(*this, WindowSize)
{
    ui->setupUi(this);
    styleForm();
    connectHandlers();
    orderTabStops();
    // The memo snaps shut by itself; the board stays, however far the
    // splitter is dragged.
    ui->splitHorizontal->setCollapsible(ui->splitHorizontal->indexOf(ui->pnlPier), false);
    // A wheel turned over a settings box while scrolling past it must not
    // change the board: only the box that has the focus takes the wheel.
    auto *wheelNeedsFocus = new WheelNeedsFocus(this);
    for (QSpinBox *setting : {ui->spnRows, ui->spnColumns, ui->spnBoats})
        setting->installEventFilter(wheelNeedsFocus);
    ui->gridPier->setCellSource(this);
    // The hot key is caught on the native window, which sees each key press
    // exactly once, whichever control has the focus.
    createWinId();
    connect(new EventRelay(windowHandle(), QEvent::KeyPress, this), &EventRelay::received, this,
            [this](const QEvent *event) { FormKeyDown(static_cast<const QKeyEvent &>(*event)); });
    connect(new EventRelay(ui->shtPier, QEvent::Resize, this), &EventRelay::received, this,
            &TfrmMain::shtPierResize);
    connect(new EventRelay(ui->gridPier, QEvent::FocusOut, this), &EventRelay::received, this,
            &TfrmMain::dropKeyboardFrame);

    game.setCounterDisplay(
        [this](const std::string &shots, const std::string &boats) { showCounters(shots, boats); });
    ResetView();
    SkerrowApplication::reportExceptions([this] { FormCreate(); });
}

// The form's face, the application's font, larger on the read-out's silver
// strip.
void TfrmMain::styleForm()
{
    QFont readOutFont = font();
    readOutFont.setPixelSize(ReadOutFontPixels);
    for (QLabel *label : ui->pnlWaterBottom->findChildren<QLabel *>())
        label->setFont(readOutFont);
    // Its silver is fixed, so is its text's colour: a dark theme's light
    // text would hardly show on it.
    QPalette strip = ui->pnlWaterBottom->palette();
    strip.setColor(QPalette::Window, toQColor(ReadOutColor));
    strip.setColor(QPalette::WindowText, Qt::black);
    ui->pnlWaterBottom->setPalette(strip);
    QPalette board = ui->gridPier->palette();
    board.setColor(ui->gridPier->backgroundRole(), toQColor(GridColor));
    ui->gridPier->setPalette(board);
    // The row and column change with every cell the pointer crosses. Fixed
    // in size and filling their own background, they repaint alone: no new
    // layout and no repaint of the tab and panels behind them.
    for (QLabel *readOut : {ui->lblCurrentRow, ui->lblCurrentColumn}) {
        readOut->setFixedSize(readOut->minimumWidth(), readOut->sizeHint().height());
        readOut->setAutoFillBackground(true);
    }
}

void TfrmMain::connectHandlers()
{
    // The action belongs to the window: its shortcut works whichever control
    // has the focus, the board, the settings and the memo included.
    ui->btnNewGame->setShortcut(NewGameShortcut);
    ui->btnNewGame->setToolTip(
        tr("Start a new game (%1)").arg(NewGameShortcut.toString(QKeySequence::NativeText)));
    connect(ui->btnNewGame, &QAction::triggered, this, &TfrmMain::newGameChosen);
    connect(ui->splitHorizontal, &QSplitter::splitterMoved, this, &TfrmMain::splitHorizontalMoved);
    for (QSpinBox *setting : {ui->spnRows, ui->spnColumns, ui->spnBoats})
        connect(setting, &QSpinBox::textChanged, this, &TfrmMain::OnCellCountChange);
    connect(ui->chkCheats, &QCheckBox::toggled, this, &TfrmMain::chkCheatsClick);
    connect(ui->chkAltSounds, &QCheckBox::toggled, this, &TfrmMain::chkAltSoundsClick);
    connect(ui->gridPier, &DrawGrid::selectCell, this, &TfrmMain::gridPierSelectCell);
    connect(ui->gridPier, &DrawGrid::navigated, this, &TfrmMain::followKeyboard);
    connect(ui->gridPier, &DrawGrid::mouseMoved, this, &TfrmMain::gridPierMouseMove);
    connect(ui->gridPier, &DrawGrid::mouseEntered, this, &TfrmMain::gridPierMouseEnter);
    connect(ui->gridPier, &DrawGrid::mouseLeft, this, &TfrmMain::gridPierMouseLeave);
}

// Tab walks the page control's tab, the board and the memo, then the
// settings; the tool bar's button takes no focus. The chain is set on the
// controls themselves: ordered through the page control, which hands its
// focus to the tab, it would take the board and the memo along with it.
void TfrmMain::orderTabStops()
{
    QWidget *const order[] = {ui->pgePier->tabBar(), ui->gridPier,   ui->mmoStatus,
                              ui->spnRows,           ui->spnColumns, ui->spnBoats,
                              ui->chkCheats,         ui->chkSound,   ui->chkAltSounds};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

TfrmMain::~TfrmMain()
{
    SkerrowApplication::reportExceptions([this] { FormDestroy(); });
    // The grid goes with the window's children, after the game it shows:
    // from here on it asks nothing about the cells.
    ui->gridPier->setCellSource(nullptr);
    // The base classes still hide the window and move its focus, which the
    // relays would hand to handlers of a window no longer there.
    for (EventRelay *relay : findChildren<EventRelay *>(Qt::FindDirectChildrenOnly))
        relay->disconnect(this);
}

void TfrmMain::FormCreate()
{
    placer.start();
    hitClipName = ClipNames::hit;
    missClipName = ClipNames::miss;
    seedGenerator();
    collapseStatusMemo();
    // The first control of the tab order has the focus at start, so no key
    // pressed at launch changes a setting.
    ui->pgePier->tabBar()->setFocus();
    showIconOnceExposed();
    ui->chkCheats->setChecked(cheatsAtStart);
    btnNewGameClick();
}

// The window shows the application's icon, set once for both. Its pictures
// are decoded once the window is on the screen: the title bar and the task
// bar show the icon a moment later, and the window itself comes sooner.
void TfrmMain::showIconOnceExposed()
{
    auto *exposed = new EventRelay(windowHandle(), QEvent::Expose, this);
    connect(
        exposed, &EventRelay::received, this,
        [this, exposed] {
            exposed->deleteLater();
            QTimer::singleShot(0, this, [] { QApplication::setWindowIcon(skerrowIcon()); });
        },
        Qt::SingleShotConnection);
}

// Seeds the game's generator once per run from two draws of a clock-seeded
// standard source; a draw of 0 keeps that half's start value.
void TfrmMain::seedGenerator()
{
    std::mt19937 clockSeeded(static_cast<std::mt19937::result_type>(seedClock().time_since_epoch().count()));
    std::uniform_int_distribution<std::int32_t> draw(0, 999);
    const std::int32_t upperSeed = draw(clockSeeded);
    const std::int32_t lowerSeed = draw(clockSeeded);
    SeedRandom(upperSeed, lowerSeed);
}

void TfrmMain::FormDestroy()
{
    game.ReleaseOcean();
}

void TfrmMain::btnNewGameClick()
{
    ResetView();
    game.StartGame(ui->spnBoats->value(), columns, rows);
    ui->gridPier->allCellsChanged();
}

// The board may look as before, and the focus stays where it was: a player
// with a screen reader hears that the game is new. Told before the cells'
// changes, which a screen reader works through in order, it is spoken at
// once. The game at launch is not told: the window is presented then.
void TfrmMain::newGameChosen()
{
    ui->gridPier->announce(DrawGrid::NoCell, NewGameMessage);
    btnNewGameClick();
}

// The game clears its own board as it starts.
void TfrmMain::ResetView()
{
    readBoardSize();
    currentRow = -1;
    currentColumn = -1;
    previousRow = -1;
    previousColumn = -1;
    keyboardFramed = false;
    LayoutGrid();
    UpdateCellLabels();
}

// Fills the grid with rows x columns cells as large as integer division
// allows; what is left over shows the grid's own colour.
void TfrmMain::LayoutGrid()
{
    DrawGrid *grid = ui->gridPier;
    grid->setColumnCount(columns);
    grid->setRowCount(rows);
    grid->setDefaultColumnWidth(grid->width() / columns);
    grid->setDefaultRowHeight(grid->height() / rows);
    grid->setSelection(QPoint(currentColumn, currentRow));
}

void TfrmMain::UpdateCellLabels()
{
    if (pointerOutside || currentColumn == -1 || currentRow == -1) {
        ui->lblCurrentRow->clear();
        ui->lblCurrentColumn->clear();
        return;
    }
    ui->lblCurrentRow->setNum(currentRow);
    ui->lblCurrentColumn->setNum(currentColumn);
}

void TfrmMain::shtPierResize()
{
    LayoutGrid();
}

void TfrmMain::splitHorizontalMoved()
{
    if (ui->splitHorizontal->sizes().value(1) <= StatusMemoSnapHeight)
        collapseStatusMemo();
    LayoutGrid();
}

void TfrmMain::collapseStatusMemo()
{
    const QList<int> sizes = ui->splitHorizontal->sizes();
    ui->splitHorizontal->setSizes({sizes.value(0) + sizes.value(1), 0});
}

void TfrmMain::OnCellCountChange()
{
    readBoardSize();
    LayoutGrid();
}

// Text that is no whole number in range leaves the spin box's value as it
// was, so rows and columns keep their last valid values.
void TfrmMain::readBoardSize()
{
    rows = ui->spnRows->value();
    columns = ui->spnColumns->value();
}

void TfrmMain::chkAltSoundsClick()
{
    const bool alternate = ui->chkAltSounds->isChecked();
    hitClipName = alternate ? ClipNames::alternateHit : ClipNames::hit;
    missClipName = alternate ? ClipNames::alternateMiss : ClipNames::miss;
}

void TfrmMain::showCounters(const std::string &shotsTaken, const std::string &boatsRemaining)
{
    ui->lblShotsTaken->setText(QString::fromStdString(shotsTaken));
    ui->lblBoatsRemaining->setText(QString::fromStdString(boatsRemaining));
}

bool TfrmMain::isFramed(int column, int row) const
{
    return column == currentColumn && row == currentRow && (!pointerOutside || keyboardFramed) && column != -1
        && row != -1;
}

// The grid asks for each cell as it paints; the window's design answers in
// gridPierDrawCell.
void TfrmMain::paintCell(QPainter &painter, int column, int row, const QRect &rect)
{
    gridPierDrawCell(painter, column, row, rect);
}

// Each cell is painted one line wider to the left and up, so neighbours
// share one black line and the board has none along its left and top
// edges. The framed cell gets a three-pixel black frame inside its line.
// Rect and painter are in device pixels: the line is one pixel and the
// frame's border four, rounded to whole device pixels.
void TfrmMain::gridPierDrawCell(QPainter &painter, int ACol, int ARow, const QRect &Rect)
{
    const int line = ui->gridPier->devicePixels(1);
    const QRect outline = Rect.adjusted(-line, -line, 0, 0);
    const int border = isFramed(ACol, ARow) ? ui->gridPier->devicePixels(4) : line;
    const QRect fill = outline.adjusted(border, border, -border, -border);

    painter.fillRect(outline, Qt::black);
    if (fill.isValid())
        painter.fillRect(fill, toQColor(cellColor(ACol, ARow)));
}

TColor TfrmMain::cellColor(int column, int row) const
{
    return cellFill(KindOf(game.DisplayBoard()[row][column]), BoatColor);
}

// What a cell shows, in words: a boat is told only while Cheats shows it.
QString TfrmMain::describeCell(int column, int row) const
{
    switch (KindOf(game.DisplayBoard()[row][column])) {
    case CellKind::Hit:
        return QStringLiteral("hit");
    case CellKind::Miss:
        return QStringLiteral("miss");
    case CellKind::Boat:
        if (ui->chkCheats->isChecked())
            return QStringLiteral("boat");
        break;
    case CellKind::Water:
        break;
    }
    return QStringLiteral("water");
}

void TfrmMain::gridPierSelectCell(int ACol, int ARow)
{
    if (!game.HasOcean() || game.GameOver())
        return;
    // The frame moves to the selected cell: the cell it leaves, which may be
    // under the pointer rather than the old selection, must lose it.
    ui->gridPier->updateCell(QPoint(currentColumn, currentRow));
    currentRow = ARow;
    currentColumn = ACol;
    ShootCurrentCell();
}

void TfrmMain::gridPierMouseMove(QPointF position)
{
    keyboardFramed = false;
    const QPoint cell = ui->gridPier->mouseCoord(position);
    previousRow = currentRow;
    previousColumn = currentColumn;
    currentRow = cell.y();
    currentColumn = cell.x();
    UpdateCellLabels();
    RedrawPointerCells();
}

// Repaints the cell the pointer left and the one it reached; nothing while
// it stays in one cell. The grid ignores a cell beyond its counts or none.
void TfrmMain::RedrawPointerCells()
{
    if (previousRow == currentRow && previousColumn == currentColumn)
        return;
    ui->gridPier->updateCell(QPoint(previousColumn, previousRow));
    ui->gridPier->updateCell(QPoint(currentColumn, currentRow));
}

// The frame goes to the cell the keys act on, wherever the pointer is, so
// that a player on the keyboard sees where the next key leads from, also
// after a first key that only selects or a repeated shot that changes no cell.
void TfrmMain::followKeyboard(int column, int row)
{
    keyboardFramed = true;
    ui->gridPier->updateCell(QPoint(currentColumn, currentRow));
    currentRow = row;
    currentColumn = column;
    ui->gridPier->updateCell(QPoint(currentColumn, currentRow));
}

void TfrmMain::dropKeyboardFrame()
{
    keyboardFramed = false;
    ui->gridPier->updateCell(QPoint(currentColumn, currentRow));
}

void TfrmMain::gridPierMouseEnter()
{
    pointerOutside = false;
    ui->gridPier->updateCell(QPoint(currentColumn, currentRow));
}

void TfrmMain::gridPierMouseLeave()
{
    pointerOutside = true;
    ui->gridPier->updateCell(QPoint(currentColumn, currentRow));
    UpdateCellLabels();
}

void TfrmMain::chkCheatsClick()
{
    SetBoatColor(ui->chkCheats->isChecked());
}

void TfrmMain::SetBoatColor(bool reveal)
{
    BoatColor = reveal ? CheatBoatColor : WaterColor;
    ui->gridPier->allCellsChanged();
}

// Every press counts, auto-repeats included; the key still goes on to the
// focused control.
void TfrmMain::FormKeyDown(const QKeyEvent &event)
{
    if (isCheatsHotKey(event))
        ui->chkCheats->setChecked(!ui->chkCheats->isChecked());
}

void TfrmMain::ShootCurrentCell()
{
    const ShotReport report = game.ResolveShot(GridPos{currentColumn, currentRow});
    PlayShotClip(report.clip);
    for (const char *message : report.messages)
        AddStatusMessage(message);
    game.ShowCounters();
    announceShot(QPoint(currentColumn, currentRow), report.messages);
}

// The memo starts closed and lies off the board: a player with a screen
// reader hears the messages from the shot cell itself, in their order.
void TfrmMain::announceShot(QPoint cell, const std::vector<const char *> &messages)
{
    QStringList spoken;
    for (const char *message : messages)
        spoken << QString::fromLatin1(message);
    ui->gridPier->cellsChanged({cell});
    ui->gridPier->announce(cell, spoken.join(QLatin1Char(' ')));
}

void TfrmMain::PlayShotClip(ShotClip clip)
{
    if (!ui->chkSound->isChecked())
        return;
    if (clip == clipHit)
        clipPlayer.play(hitClipName);
    else if (clip == clipMiss)
        clipPlayer.play(missClipName);
}

// The newest message is always the memo's first line. Ctrl+Z never takes a
// message back: the memo's undo history is off while one goes in. A text
// document cannot leave one edit out of its history, and turning the history
// off empties it, so each message also drops the player's own edits before
// it: typing in the memo can be undone only until the next shot's message.
void TfrmMain::AddStatusMessage(const char *text)
{
    QTextDocument *memo = ui->mmoStatus->document();
    const QString line = QString::fromLatin1(text);
    memo->setUndoRedoEnabled(false);
    QTextCursor top(memo);
    top.insertText(memo->isEmpty() ? line : line + QLatin1Char('\n'));
    memo->setUndoRedoEnabled(true);
}
