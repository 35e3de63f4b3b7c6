// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Monkey.h"

#include "model/Random.h"
#include "support/WindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionSpinBox>
#include <QTextBlock>
#include <QThread>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <cstdlib>

using Orlet::Skerrow::clipHit;
using Orlet::Skerrow::clipMiss;

namespace {

// The memo lines whose text the monkey follows, newest first.
constexpr int MemoHeadLines = 8;
// The board on the screen is compared with the game every so many actions.
constexpr int PaintCheckInterval = 10;
// Smaller cells have too little fill to tell a colour by.
constexpr int SmallestCheckedCell = 10;
// Actions listed with a fault, to show how the window got there.
constexpr std::size_t RecentActionCount = 12;
// The grid steps every 60 ms while the button is held beyond the cells;
// a step that has not come after this long never will.
constexpr int StepWaitMilliseconds = 5000;

constexpr Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers Shift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers Alt = Qt::AltModifier;
constexpr Qt::KeyboardModifiers Keypad = Qt::KeypadModifier;

// X11 key codes: the digit row's 1..9 and 0 are 10..19, the keypad's 0 is 90.
constexpr quint32 DigitScanCodes[] = {19, 10, 11, 12, 13, 14, 15, 16, 17, 18};
constexpr quint32 KeypadZeroScanCode = 90;
constexpr quint32 MinusScanCode = 20;
// typeText() sends a plus sign as this key together with Shift, since the plus shares the key of
// the equals sign on the layout these codes describe.
constexpr quint32 EqualsScanCode = 21;
constexpr quint32 SpaceScanCode = 65;

/// The Cheats hot key and its near misses, as a keyboard sends them; the
/// ones without a key code come from platforms that give none.
struct CheatsKey {
    const char *name;
    int key;
    Qt::KeyboardModifiers modifiers;
    quint32 scanCode;
    const char *text;
    // True when one press must flip the Cheats box. pressCheatsKey() turns it into the number of
    // flips that checkCheats() then expects.
    bool toggles;
};

// The first three entries must toggle Cheats and the rest must leave it alone. With Shift held,
// the digit row's 0 arrives as a parenthesis, so the key code has to identify it. Without a key
// code, the Keypad modifier and the text are what set the keypad's 0 apart from the digit row's.
const CheatsKey CheatsKeys[] = {
    {"Ctrl+Shift+0", Qt::Key_ParenRight, Ctrl | Shift, DigitScanCodes[0], ")", true},
    {"Ctrl+Alt+Shift+0", Qt::Key_ParenRight, Ctrl | Alt | Shift, DigitScanCodes[0], ")", true},
    {"Ctrl+Shift+0 with no key code", Qt::Key_0, Ctrl | Shift, 0, ")", true},
    {"0", Qt::Key_0, {}, DigitScanCodes[0], "0", false},
    {"Ctrl+0", Qt::Key_0, Ctrl, DigitScanCodes[0], "0", false},
    {"Shift+0", Qt::Key_ParenRight, Shift, DigitScanCodes[0], ")", false},
    {"Alt+Shift+0", Qt::Key_ParenRight, Alt | Shift, DigitScanCodes[0], ")", false},
    {"Ctrl+Shift+9", Qt::Key_ParenLeft, Ctrl | Shift, DigitScanCodes[9], "(", false},
    {"Ctrl+Shift+keypad 0", Qt::Key_Insert, Ctrl | Shift | Keypad, KeypadZeroScanCode, "", false},
    {"Ctrl+keypad 0", Qt::Key_0, Ctrl | Keypad, KeypadZeroScanCode, "0", false},
    {"Ctrl+Shift+keypad 0 with no key code", Qt::Key_0, Ctrl | Shift | Keypad, 0, "0", false},
};

const int NavigationKeys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,     Qt::Key_Down,
                              Qt::Key_Home, Qt::Key_End,   Qt::Key_PageUp, Qt::Key_PageDown,
                              Qt::Key_Tab,  Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape};

// Text a player might put into a settings box, valid or not.
const char *const HugeNumbers[] = {"99999999999", "2147483648", "-2147483649", "000000000000012"};
const char *const SignedTexts[] = {"-", "+", "-5", "+12", "--3", "+-1", "-0"};
const char *const OddTexts[] = {" ", "1 2", " 15", "x", "abc", "1e3", "0x1F", "12abc", "ten"};

// The last valid index of an array, its length taken from the type. It suits between(), whose
// upper bound is included: the 12 navigation keys give 11.
template<typename T, std::size_t N>
constexpr int lastIndex(const T (&)[N])
{
    return static_cast<int>(N) - 1;
}

// Asks the style where an arrow lies, in the box's own coordinates. The option is filled in by
// hand because the spin box's own initStyleOption() is protected. The result can be empty, and
// clickSpinArrow() allows for that.
QRect spinArrowRect(QSpinBox *box, QStyle::SubControl arrow)
{
    QStyleOptionSpinBox option;
    option.initFrom(box);
    option.subControls =
        QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField;
    option.buttonSymbols = box->buttonSymbols();
    option.frame = box->hasFrame();
    // Both steps are marked as possible even when the box stands at a limit; the option serves to
    // find a rectangle, not to paint or step.
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    return box->style()->subControlRect(QStyle::CC_SpinBox, &option, arrow, box);
}

// QCheckBox takes a click only inside this rectangle, which can be smaller than the widget, so a
// point picked from the whole widget could miss and toggle nothing.
QRect checkBoxClickRect(QCheckBox *box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    return box->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &option, box);
}

// Used for pixel positions as well as cells: the first number is x or the column, the second y or
// the row.
QString cellText(QPoint cell)
{
    return QStringLiteral("(%1, %2)").arg(cell.x()).arg(cell.y());
}

} // namespace

// The order matters here: the signals are connected first and the game is started last, so that
// newGameStarted() hears of the first game and the oracle knows its fleet before run() makes its
// first check.
Monkey::Monkey(WindowFixture &fixture, std::uint64_t seed)
    : f(fixture)
    , m_seed(seed)
    , m_random(seed)
{
    connect(f.grid(), &DrawGrid::selectCell, this, &Monkey::cellSelected);
    // newGameStarted() reads the fleet of the new game, so the window's own handler must already
    // have dealt it. Slots connected directly run in the order they were connected.
    connect(f.child<QAction>("btnNewGame"), &QAction::triggered, this, &Monkey::newGameStarted);

    // An error report would wait for a click that never comes: take it as a
    // fault and close it.
    auto *errorWatch = new QTimer(this);
    // A modal message box runs an event loop of its own inside the action that raised it. The
    // timer still fires in that loop, so the box can be closed and the action can return.
    connect(errorWatch, &QTimer::timeout, this, [this] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            // The first fault is kept, because later ones may just follow from it.
            if (m_fault.isEmpty())
                m_fault = QStringLiteral("an error was reported: '%1'").arg(box->text());
            box->reject();
        }
    });
    errorWatch->start(50);

    if (!f.activate())
        m_fault = QStringLiteral("the window never became active");
    // Lines already in the memo count as a starting stock. A new game resets neither this number
    // nor m_memoHead, so the memo is expected to keep its lines from one game to the next.
    m_memoLines = f.memoLines().size();

    // The fleets follow from the seed too.
    Orlet::Skerrow::ResetRandomState();
    // Both state words fall in 1 to 30011, so neither is zero. Seed 0 gives 1 and 1, seed 30011
    // gives 1 and 2. Seeds that differ by 30011 * 30011 share their fleets, though not the
    // monkey's own picks, which come from m_random.
    Orlet::Skerrow::SeedRandom(static_cast<std::int32_t>(seed % 30011 + 1),
                               static_cast<std::int32_t>(seed / 30011 % 30011 + 1));
    // trigger() calls its slots before it returns, so the oracle has the fleet by the end of the
    // constructor.
    f.newGame();
}

// Plays up to actionCount actions and stops at the first fault, which it returns as a text with
// the seed and the latest actions; an empty text means that none was found. The check before the
// loop also reports what went wrong in the constructor, such as a window that never became active.
QString Monkey::run(int actionCount)
{
    if (const QString fault = check(); !fault.isEmpty())
        return QStringLiteral("seed %1, at the start: %2").arg(m_seed).arg(fault);

    for (int number = 1; number <= actionCount; ++number) {
        const QString did = playOneAction();
        settle();
        m_actionsDone = number;
        m_recentActions.push_back(QStringLiteral("%1: %2").arg(number).arg(did));
        if (m_recentActions.size() > RecentActionCount)
            m_recentActions.pop_front();

        QString fault = check();
        // The comparison of pixels grabs the screen and visits the whole grid, so it runs just
        // after actions 10, 20, 30 and so on, and just when the other checks found nothing.
        if (fault.isEmpty() && number % PaintCheckInterval == 0)
            fault = checkPaint();
        if (!fault.isEmpty()) {
            const QStringList recent(m_recentActions.begin(), m_recentActions.end());
            // The three texts go into a single arg() call. Passed one after another, a percent
            // sign and digit inside an earlier text would be taken for a place marker by the next
            // call.
            return QStringLiteral("seed %1, action %2 (%3): %4\nreplay with SKERROW_MONKEY_SEED=%1"
                                  "\nlast actions:\n  %5")
                .arg(m_seed)
                .arg(number)
                .arg(did, fault, recent.join(QStringLiteral("\n  ")));
        }
    }
    return {};
}

// Picks an action by its weight and plays it, with fresh expectations.
QString Monkey::playOneAction()
{
    struct Weighted {
        Action action;
        int weight;
    };
    // Weights are relative and add up to 968, so New Game is clicked about once in 97 actions.
    // Changing a weight, adding an entry or reordering the table changes what a given seed plays,
    // and so breaks the replay of seeds noted earlier.
    static const Weighted actions[] = {
        {&Monkey::clickCell, 150},
        {&Monkey::clickBoatCell, 150},
        {&Monkey::doubleClickCell, 50},
        {&Monkey::otherButtonOnCell, 20},
        {&Monkey::clickBeyondCells, 30},
        {&Monkey::clickAnywhere, 40},
        {&Monkey::doubleClickAnywhere, 15},
        {&Monkey::dragOverCells, 60},
        {&Monkey::holdBeyondCells, 3},
        {&Monkey::movePointerOverGrid, 80},
        {&Monkey::movePointerElsewhere, 25},
        {&Monkey::leaveWindow, 20},
        {&Monkey::pressNavigationKey, 90},
        {&Monkey::pressCheatsKey, 40},
        {&Monkey::typeIntoSetting, 55},
        {&Monkey::clickSpinArrow, 40},
        {&Monkey::turnWheel, 5},
        {&Monkey::clickNewGame, 10},
        {&Monkey::clickCheckBox, 35},
        {&Monkey::resizeWindow, 20},
        {&Monkey::dragSplitter, 30},
    };
    static const int totalWeight = [] {
        int total = 0;
        for (const Weighted &entry : actions)
            total += entry.weight;
        return total;
    }();

    // An expectation left at -1, NoCell or unset is not checked, so an action states just what it
    // can be sure of. The clips are cleared too, as they cover one action, while m_clipCount and
    // the memo's count run on through the whole test.
    m_selections = 0;
    m_expectedSelections = -1;
    m_expectedCell = DrawGrid::NoCell;
    m_expectedReadOut.reset();
    m_cheatsToggles = -1;
    m_clips.clear();

    // Walks the table, taking off weights until the pick falls inside an entry. A pick of 150
    // stays at clickCell; a pick of 200 leaves 50 after the first entry and lands on
    // clickBoatCell. As the pick is at most the total, the walk cannot pass the end of the table.
    int pick = between(1, totalWeight);
    const Weighted *chosen = actions;
    while (pick > chosen->weight)
        pick -= (chosen++)->weight;
    return (this->*chosen->action)();
}

QString Monkey::summary() const
{
    return QStringLiteral("%1 actions, %2 games started, %3 played to the end, %4 shots taken")
        .arg(m_actionsDone)
        .arg(m_games)
        .arg(m_gamesWon)
        .arg(m_shots);
}

// --- Actions -------------------------------------------------------------

QString Monkey::clickCell()
{
    const QPoint cell = randomCell();
    const QPoint at = pointInCell(cell);
    // In a very small window the integer division that sizes the cells can give 0. Such a cell has
    // no pixel to hit, so the click must choose nothing.
    const bool reachable = !f.grid()->cellRect(cell.x(), cell.y()).isEmpty();
    m_expectedSelections = reachable ? 1 : 0;
    if (reachable)
        m_expectedCell = cell;
    click(f.grid(), at);
    return QStringLiteral("click cell %1").arg(cellText(cell));
}

// A player with Cheats on aims at the boats, so games reach their end.
QString Monkey::clickBoatCell()
{
    std::vector<QPoint> targets = m_oracle.unhitBoatCells();
    const DrawGrid *grid = f.grid();
    // The oracle knows the board as it was when the game started, while the grid follows the
    // settings as they are now. After the rows or columns were lowered, some boats lie outside the
    // grid and cannot be clicked.
    const auto hidden = [grid](QPoint cell) {
        return cell.x() >= grid->columnCount() || cell.y() >= grid->rowCount()
            || grid->cellRect(cell.x(), cell.y()).isEmpty();
    };
    targets.erase(std::remove_if(targets.begin(), targets.end(), hidden), targets.end());
    // Nothing to aim at, for instance when the whole fleet is sunk: a plain click keeps the action
    // useful.
    if (targets.empty())
        return clickCell();
    const QPoint cell = targets[between(0, static_cast<int>(targets.size()) - 1)];
    m_expectedSelections = 1;
    m_expectedCell = cell;
    click(f.grid(), pointInCell(cell));
    return QStringLiteral("click boat cell %1").arg(cellText(cell));
}

QString Monkey::doubleClickCell()
{
    const QPoint cell = randomCell();
    const bool reachable = !f.grid()->cellRect(cell.x(), cell.y()).isEmpty();
    // One selection is expected, not two: the second press of a double click must not shoot at the
    // cell again.
    m_expectedSelections = reachable ? 1 : 0;
    if (reachable)
        m_expectedCell = cell;
    doubleClick(f.grid(), pointInCell(cell));
    return QStringLiteral("double-click cell %1").arg(cellText(cell));
}

QString Monkey::otherButtonOnCell()
{
    const QPoint cell = randomCell();
    const Qt::MouseButton button = chance(50) ? Qt::RightButton : Qt::MiddleButton;
    // Only the left button may choose a cell.
    m_expectedSelections = 0;
    click(f.grid(), pointInCell(cell), button);
    return QStringLiteral("%1-click cell %2")
        .arg(button == Qt::RightButton ? QStringLiteral("right") : QStringLiteral("middle"), cellText(cell));
}

// The strip the cells leave over at the right or bottom of the grid, or the
// read-out under it when they fill the grid.
QString Monkey::clickBeyondCells()
{
    const DrawGrid *grid = f.grid();
    const int cellsWidth = grid->columnCount() * grid->defaultColumnWidth();
    const int cellsHeight = grid->rowCount() * grid->defaultRowHeight();
    m_expectedSelections = 0;
    // The strip exists when the division of the width leaves a remainder: a grid 305 pixels wide
    // with 10 columns of 30 has x from 300 to 304 to its right. When this branch is not taken the
    // strip below is tried without another throw.
    if (chance(50) && cellsWidth < grid->width()) {
        const QPoint at(between(cellsWidth, grid->width() - 1), between(0, grid->height() - 1));
        click(f.grid(), at);
        return QStringLiteral("click right of the cells at %1").arg(cellText(at));
    }
    if (cellsHeight < grid->height()) {
        const QPoint at(between(0, grid->width() - 1), between(cellsHeight, grid->height() - 1));
        click(f.grid(), at);
        return QStringLiteral("click below the cells at %1").arg(cellText(at));
    }
    QWidget *strip = f.child<QWidget>("pnlWaterBottom");
    click(strip, pointIn(strip));
    return QStringLiteral("click the read-out strip");
}

QString Monkey::clickAnywhere()
{
    // The point may lie on a cell, a button, a setting or nothing, so no number of selections is
    // stated. If a cell is chosen, cellSelected() still feeds the oracle, and the checks compare
    // the outcome.
    const QPoint at = pointIn(&f.window);
    click(&f.window, at);
    return QStringLiteral("click the window at %1").arg(cellText(at));
}

QString Monkey::doubleClickAnywhere()
{
    const QPoint at = pointIn(&f.window);
    doubleClick(&f.window, at);
    return QStringLiteral("double-click the window at %1").arg(cellText(at));
}

QString Monkey::dragOverCells()
{
    DrawGrid *grid = f.grid();
    QPoint cell = randomCell();
    QStringList path{cellText(cell)};
    QPoint at = pointInCell(cell);
    press(grid, at);
    const int moves = between(1, 8);
    for (int move = 0; move < moves; ++move) {
        if (chance(60)) {
            // A step to a neighbour, diagonal ones included, or to the same cell when both draws
            // are 0. The clamp keeps it on the grid: from column 0, a draw of -1 stays at 0.
            cell = {std::clamp(cell.x() + between(-1, 1), 0, grid->columnCount() - 1),
                    std::clamp(cell.y() + between(-1, 1), 0, grid->rowCount() - 1)};
        } else {
            cell = randomCell();
        }
        at = pointInCell(cell);
        moveTo(grid, at);
        path << cellText(cell);
    }
    // Ending beyond the cells: the move and the release come together, so
    // the grid has no time to step toward the pointer.
    if (chance(30)) {
        at = beyondCells();
        dragTo(grid, at);
        path << QStringLiteral("beyond at %1").arg(cellText(at));
    }
    release(grid, at);
    return QStringLiteral("drag over %1").arg(path.join(QStringLiteral(", ")));
}

// With the button held beyond the cells the grid steps toward the pointer
// every 60 ms; the monkey waits for a counted number of steps, one event
// loop pass at a time, so a replay takes the same shots however fast the
// machine runs.
QString Monkey::holdBeyondCells()
{
    DrawGrid *grid = f.grid();
    // Cells without a size cannot be pressed, so there is nothing to hold from.
    if (grid->defaultColumnWidth() <= 0 || grid->defaultRowHeight() <= 0)
        return clickCell();

    const QPoint cell = randomCell();
    press(grid, pointInCell(cell));
    // The point is passed through inWindow() and mapped back to the grid, and that result, not the
    // raw pick, serves the drag, the target and the release alike.
    const QPoint pointer = grid->mapFrom(&f.window, f.pointer.inWindow(grid, beyondCells()));
    dragTo(grid, pointer);

    // The grid steps toward the cell nearest the pointer.
    const QPoint target = grid->nearestCell(pointer);
    // A step moves one cell in both directions at once where needed, so the larger distance
    // counts: from (2, 3) to (9, 5) it takes 7 steps, not 9.
    const int reachable = std::max(std::abs(target.x() - cell.x()), std::abs(target.y() - cell.y()));
    // Never more steps than there are cells left to reach, or the wait below would run its full
    // five seconds. If the hold starts on the target cell the count is 0, and just the press is
    // expected to choose a cell.
    const int steps = std::min(between(1, 3), reachable);
    m_expectedSelections = 1 + steps;

    QElapsedTimer waited;
    waited.start();
    // cellSelected() raises m_selections while the events are processed. The loop ends as soon as
    // the count is reached, so that the release comes before a further step. If the time runs out,
    // the release still follows and check() reports the missing selections.
    while (m_selections < m_expectedSelections && !waited.hasExpired(StepWaitMilliseconds)) {
        QCoreApplication::processEvents();
        QThread::msleep(2);
    }
    release(grid, pointer);
    return QStringLiteral("hold from cell %1 at %2 for %3 steps")
        .arg(cellText(cell), cellText(pointer))
        .arg(steps);
}

QString Monkey::movePointerOverGrid()
{
    const QPoint cell = randomCell();
    // A point from the whole grid may fall on the strip beside the cells, so no read-out is stated
    // for it; checkReadOut() then just requires a blank or a possible cell.
    if (chance(20) || f.grid()->cellRect(cell.x(), cell.y()).isEmpty()) {
        const QPoint at = pointIn(f.grid());
        moveTo(f.grid(), at);
        return QStringLiteral("move over the grid to %1").arg(cellText(at));
    }
    moveTo(f.grid(), pointInCell(cell));
    m_expectedReadOut = cell;
    return QStringLiteral("move over cell %1").arg(cellText(cell));
}

QString Monkey::movePointerElsewhere()
{
    const QPoint at = pointIn(&f.window);
    moveTo(&f.window, at);
    // Over the grid itself the cell is not worked out, so nothing is stated there; over anything
    // else the read-out must be blank.
    if (f.window.childAt(at) != f.grid())
        m_expectedReadOut = DrawGrid::NoCell;
    return QStringLiteral("move over the window to %1").arg(cellText(at));
}

QString Monkey::leaveWindow()
{
    f.pointer.leave();
    m_expectedReadOut = DrawGrid::NoCell;
    // Tells reach() to send an enter event before the pointer is next used in the window.
    m_pointerOutside = true;
    return QStringLiteral("leave the window");
}

QString Monkey::pressNavigationKey()
{
    keepFocusOffTheMemo();
    const int pressed = NavigationKeys[between(0, lastIndex(NavigationKeys))];
    Qt::KeyboardModifiers modifiers;
    // The second throw is made only if the first fails, so Ctrl comes in 15 of 100 presses, Shift
    // in about 13, and the other 72 or so have no modifier.
    if (chance(15))
        modifiers = Ctrl;
    else if (chance(15))
        modifiers = Shift;
    QString text;
    if (pressed == Qt::Key_Space)
        text = QStringLiteral(" ");
    else if (pressed == Qt::Key_Return)
        text = QStringLiteral("\r");
    key(pressed, modifiers, 0, text);
    // The focus is read after the key was handled, so for Tab the report names the control the
    // focus moved to.
    return QStringLiteral("press %1 in %2")
        .arg(QKeySequence(pressed | modifiers.toInt()).toString(), focusName());
}

QString Monkey::pressCheatsKey()
{
    keepFocusOffTheMemo();
    // Read after keepFocusOffTheMemo(), which may click in the window, and before the key, so that
    // the key alone accounts for a change.
    m_cheatsBefore = f.check("chkCheats")->isChecked();
    const CheatsKey &pressed = CheatsKeys[between(0, lastIndex(CheatsKeys))];
    const int repeats = chance(20) ? between(2, 4) : 1;
    key(pressed.key, pressed.modifiers, pressed.scanCode, QString::fromLatin1(pressed.text), repeats);
    // A held key is expected to toggle once for the first press and once for each repeat. For a
    // near miss the number is 0, which makes checkCheats() verify that the box stayed as it was;
    // -1 would skip that check.
    m_cheatsToggles = pressed.toggles ? repeats : 0;
    return QStringLiteral("press %1%2 in %3")
        .arg(QString::fromLatin1(pressed.name), repeats > 1 ? QStringLiteral(" held") : QString(),
             focusName());
}

QString Monkey::typeIntoSetting()
{
    QSpinBox *box = randomSetting();
    focusSetting(box);
    // In 60 of 100 cases the old text is selected and so replaced, in 20 up to three characters
    // are erased from its end, and in the other 20 the new text goes in wherever the cursor or
    // selection stands.
    if (chance(60)) {
        key(Qt::Key_A, Ctrl, 38, QStringLiteral("\x01"));
    } else if (chance(50)) {
        key(Qt::Key_End, {}, 0, {});
        for (int erase = between(0, 3); erase > 0; --erase)
            key(Qt::Key_Backspace, {}, 0, QStringLiteral("\b"));
    }
    const QString text = settingText(box);
    const bool pasted = chance(25);
    if (pasted) {
        QGuiApplication::clipboard()->setText(text);
        key(Qt::Key_V, Ctrl, 55, QStringLiteral("\x16"));
    } else {
        // Typing an empty text would do nothing. Delete removes the selected text, so this is how
        // the box gets to be left empty.
        if (text.isEmpty())
            key(Qt::Key_Delete, {}, 0, {});
        typeText(text);
    }
    // Mostly the text is left without Return, which tests that a half-finished entry does no harm
    // either: the values must be in range after the action in both cases.
    if (chance(30))
        key(Qt::Key_Return, {}, 0, QStringLiteral("\r"));
    return QStringLiteral("%1 '%2' into %3, which reads '%4'")
        .arg(pasted ? QStringLiteral("paste") : QStringLiteral("type"), text, box->objectName(), box->text());
}

QString Monkey::turnWheel()
{
    QWidget *over = chance(70) ? static_cast<QWidget *>(randomSetting()) : &f.window;
    const QPoint at = pointIn(over);
    // Brings the pointer back if it had left and gives the point in the window's coordinates for
    // the report, while the wheel itself is turned at the point within the widget.
    const QPoint point = reach(over, at);
    const int notches = between(-3, 3);
    f.pointer.turnWheel(over, at, notches);
    return QStringLiteral("turn the wheel %1 notches over %2").arg(notches).arg(cellText(point));
}

QString Monkey::clickSpinArrow()
{
    QSpinBox *box = randomSetting();
    const bool up = chance(50);
    const QRect arrow = spinArrowRect(box, up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown);
    const int clicks = between(1, 3);
    for (int n = 0; n < clicks; ++n) {
        // A fresh point is drawn for each click. If the style leaves the arrow no room, the click
        // goes to the rectangle's corner and may hit something else, which is why no resulting
        // value is stated.
        click(box,
              arrow.isEmpty()
                  ? arrow.topLeft()
                  : QPoint(between(arrow.left(), arrow.right()), between(arrow.top(), arrow.bottom())));
    }
    return QStringLiteral("click %1's %2 arrow %3 times, now %4")
        .arg(box->objectName(), up ? QStringLiteral("up") : QStringLiteral("down"))
        .arg(clicks)
        .arg(box->value());
}

QString Monkey::clickNewGame()
{
    QWidget *button = f.child<QToolBar>("barMainToolBar")->widgetForAction(f.child<QAction>("btnNewGame"));
    click(button, pointIn(button));
    return QStringLiteral("click New Game with %1 rows, %2 columns, %3 boats")
        .arg(f.spin("spnRows")->value())
        .arg(f.spin("spnColumns")->value())
        .arg(f.spin("spnBoats")->value());
}

QString Monkey::clickCheckBox()
{
    const char *const names[] = {"chkCheats", "chkSound", "chkAltSounds"};
    QCheckBox *box = f.check(names[between(0, 2)]);
    const QRect target = checkBoxClickRect(box);
    click(box,
          target.isEmpty()
              ? target.topLeft()
              : QPoint(between(target.left(), target.right()), between(target.top(), target.bottom())));
    return QStringLiteral("click %1, now %2").arg(box->objectName()).arg(box->isChecked());
}

QString Monkey::resizeWindow()
{
    const int kind = between(1, 10);
    QSize size;
    // Three sizes in ten are tiny, down to 1 x 1, to squeeze the cells to nothing; five are
    // ordinary and two are large. The window may refuse a size below its minimum, so the report
    // also gives the size it took.
    if (kind <= 3)
        size = {between(1, 120), between(1, 120)};
    else if (kind <= 8)
        size = {between(200, 900), between(200, 900)};
    else
        size = {between(900, 1600), between(900, 1200)};
    f.window.resize(size);
    settle();
    return QStringLiteral("resize the window to %1 x %2, now %3 x %4")
        .arg(size.width())
        .arg(size.height())
        .arg(f.window.width())
        .arg(f.window.height());
}

QString Monkey::dragSplitter()
{
    const QPoint grip = pointIn(f.splitterHandle());
    const QPoint start = reach(f.splitterHandle(), grip);
    QList<QPoint> path;
    QPoint at = start;
    // At least one move is made, as the fixture's dragSplitter() releases at the last point of the
    // path and needs one.
    for (int move = between(1, 3); move > 0; --move) {
        at.ry() += between(-300, 300);
        // The pointer may go up to 50 pixels above the window but no further: a move of -300 from
        // y 40 ends at -50, not -260. Downward there is no such limit.
        at.setY(std::max(at.y(), -50));
        path.append(at);
    }
    f.dragSplitter(grip, path);
    return QStringLiteral("drag the splitter from y %1 to %2, memo now %3 high")
        .arg(start.y())
        .arg(at.y())
        .arg(f.memoHeight());
}

// --- What the window does --------------------------------------------------

void Monkey::cellSelected(int column, int row)
{
    // Runs inside the grid's signal, so it sees each selection as it happens, several in one drag
    // included. It builds up what the memo and the player must show; the comparison waits for
    // check().
    ++m_selections;
    m_lastSelected = {column, row};
    const GameOracle::Shot shot = m_oracle.shoot(column, row);
    // With no game in play the selection still counts, but it must add neither a message nor a
    // clip.
    if (!shot.taken)
        return;
    // Counts repeated tries at a cell too, so it can be higher than the game's own number of
    // shots.
    ++m_shots;
    for (const char *message : shot.messages) {
        // The newest message stands on top, so after the last boat "Game over!" comes above "You
        // sunk my boat!".
        m_memoHead.prepend(QString::fromLatin1(message));
        ++m_memoLines;
    }
    while (m_memoHead.size() > MemoHeadLines)
        m_memoHead.removeLast();
    // The oracle gives a second message only when the last boat sinks, so this counts finished
    // games.
    if (shot.messages.size() > 1)
        ++m_gamesWon;

    // The boxes are read at the moment of the shot, because a later action may change them.
    // Illegal and repeated shots have no clip and end here as well.
    if (!f.check("chkSound")->isChecked() || (shot.clip != clipHit && shot.clip != clipMiss))
        return;
    const bool alternate = f.check("chkAltSounds")->isChecked();
    if (shot.clip == clipHit)
        m_clips << (alternate ? QStringLiteral("HIT2") : QStringLiteral("HIT1"));
    else
        m_clips << (alternate ? QStringLiteral("MISS2") : QStringLiteral("MISS1"));
    m_clipCount += 1;
}

void Monkey::newGameStarted()
{
    ++m_games;
    // The settings at this moment are taken as the size of the new board, and startGame() compares
    // the game with them.
    const QString fault = m_oracle.startGame(f.game(), f.spin("spnRows")->value(),
                                             f.spin("spnColumns")->value(), f.spin("spnBoats")->value());
    if (!fault.isEmpty() && m_fault.isEmpty())
        m_fault = fault;
}

// --- Checks ----------------------------------------------------------------

QString Monkey::check()
{
    if (!m_fault.isEmpty())
        return m_fault;
    // The whole list is computed before the loop looks at it; the order decides which fault is
    // reported. The game itself comes first, since a wrong game would make the labels and the memo
    // wrong as well.
    for (const QString &fault : {m_oracle.compare(f.game()), checkCounters(), checkMemo(), checkClips(),
                                 checkSettingsAndLayout(), checkCheats(), checkReadOut()}) {
        if (!fault.isEmpty())
            return fault;
    }
    if (m_expectedSelections >= 0 && m_selections != m_expectedSelections)
        return QStringLiteral("the grid chose %1 cells, not %2").arg(m_selections).arg(m_expectedSelections);
    if (m_expectedCell != DrawGrid::NoCell && m_lastSelected != m_expectedCell)
        return QStringLiteral("the grid chose cell %1, not %2")
            .arg(cellText(m_lastSelected), cellText(m_expectedCell));
    return {};
}

// The labels show the game's counters, which the account shares.
QString Monkey::checkCounters() const
{
    const Orlet::Skerrow::GameState &game = f.game();
    const QString shots = QString::number(game.ShotsTaken());
    const QString remaining = QString::number(game.BoatCount() - game.BoatsSunk());
    // The labels are held against the game, and the number of boats left also against the oracle,
    // which counted it on its own.
    if (f.label("lblShotsTaken") != shots || f.label("lblBoatsRemaining") != remaining
        || remaining.toInt() != m_oracle.boatsRemaining())
        return QStringLiteral("labels read %1 shots and %2 boats remaining, not %3 and %4")
            .arg(f.label("lblShotsTaken"), f.label("lblBoatsRemaining"), shots, remaining);
    return {};
}

// The memo has a line for every message and starts with the last shot's.
QString Monkey::checkMemo() const
{
    const QTextDocument *document = f.child<QPlainTextEdit>("mmoStatus")->document();
    // An empty QTextDocument still has one block, so it would otherwise count as one line.
    const int lines = document->isEmpty() ? 0 : document->blockCount();
    if (lines != m_memoLines)
        return QStringLiteral("the memo has %1 lines, not %2").arg(lines).arg(m_memoLines);
    QTextBlock block = document->firstBlock();
    for (const QString &expected : m_memoHead) {
        if (block.text() != expected)
            return QStringLiteral("memo line %1 reads '%2', not '%3'")
                .arg(block.blockNumber())
                .arg(block.text(), expected);
        block = block.next();
    }
    return {};
}

QString Monkey::checkClips() const
{
    const QStringList &played = f.player.played;
    // Takes the end of the list that belongs to this action: with 41 clips played and 2 expected
    // now, it is the last two, from index 39. The total in the next line catches a clip played too
    // often or left out.
    const QStringList latest = played.mid(played.size() - m_clips.size());
    if (played.size() != m_clipCount || latest != m_clips)
        return QStringLiteral("%1 clips played, the latest %2; expected %3, the latest %4")
            .arg(played.size())
            .arg(latest.join(QLatin1Char(',')))
            .arg(m_clipCount)
            .arg(m_clips.join(QLatin1Char(',')));
    return {};
}

// Whatever was typed, the settings hold values in range and the grid is laid
// out by them, its cells filling it as far as integer division allows.
QString Monkey::checkSettingsAndLayout() const
{
    const int rows = f.spin("spnRows")->value();
    const int columns = f.spin("spnColumns")->value();
    const int boats = f.spin("spnBoats")->value();
    // The limits are written out here rather than read from the boxes, so a box set up with a
    // wrong range is noticed too.
    if (rows < 10 || rows > 30 || columns < 10 || columns > 30 || boats < 1 || boats > 10)
        return QStringLiteral("settings of %1 rows, %2 columns, %3 boats").arg(rows).arg(columns).arg(boats);
    const DrawGrid *grid = f.grid();
    if (grid->rowCount() != rows || grid->columnCount() != columns)
        return QStringLiteral("the grid has %1 rows and %2 columns, not %3 and %4")
            .arg(grid->rowCount())
            .arg(grid->columnCount())
            .arg(rows)
            .arg(columns);
    // For 10 columns in 305 pixels the width must be 30, with 5 pixels left over; a grid narrower
    // than its number of columns must have cells of width 0.
    if (grid->defaultColumnWidth() != grid->width() / columns
        || grid->defaultRowHeight() != grid->height() / rows)
        return QStringLiteral("cells of %1 x %2 in a grid of %3 x %4")
            .arg(grid->defaultColumnWidth())
            .arg(grid->defaultRowHeight())
            .arg(grid->width())
            .arg(grid->height());
    return {};
}

QString Monkey::checkCheats() const
{
    const bool checked = f.check("chkCheats")->isChecked();
    if (f.window.boatColor() != (checked ? BoardColors::CheatBoatColor : BoardColors::WaterColor))
        return QStringLiteral("Cheats is %1 but boats are painted %2")
            .arg(checked)
            .arg(f.window.boatColor(), 0, 16);
    // An odd number of toggles must flip the box and an even one must not. From off, 3 presses
    // must leave it on, and 2 must leave it off.
    if (m_cheatsToggles >= 0 && checked != (m_cheatsBefore != (m_cheatsToggles % 2 == 1)))
        return QStringLiteral("Cheats is %1 after %2 toggling presses from %3")
            .arg(checked)
            .arg(m_cheatsToggles)
            .arg(m_cheatsBefore);
    return {};
}

// What the screen shows of each cell, its fill at the centre, is the colour
// of its state on the DisplayBoard, so no cell was left unpainted after it
// changed. The colour of a state is the window's own (cellFill);
// tst_boardgrid holds each state to its colour.
QString Monkey::checkPaint() const
{
    const DrawGrid *grid = f.grid();
    if (grid->defaultColumnWidth() < SmallestCheckedCell || grid->defaultRowHeight() < SmallestCheckedCell)
        return {};
    const QImage screen = f.window.screen()->grabWindow(f.window.winId()).toImage();
    for (int row = 0; row < grid->rowCount(); ++row) {
        for (int column = 0; column < grid->columnCount(); ++column) {
            const QPoint centre = grid->mapTo(&f.window, grid->cellRect(column, row).center());
            // In a window smaller than its contents some cells lie outside the picture and have no
            // pixel to compare.
            if (!screen.rect().contains(centre))
                continue;
            // Also valid for cells beyond the board of the current game, which appear when the
            // settings were raised after it started: the DisplayBoard has a fixed size and must
            // hold open water there.
            const Orlet::Skerrow::CellState v = f.cell({column, row});
            const QColor expected =
                BoardColors::toQColor(BoardColors::cellFill(Orlet::Skerrow::KindOf(v), f.window.boatColor()));
            if (screen.pixelColor(centre) != expected)
                return QStringLiteral("cell %1 in state %2 shows %3, not %4")
                    .arg(cellText({column, row}))
                    .arg(v)
                    .arg(screen.pixelColor(centre).name(), expected.name());
        }
    }
    return {};
}

// The read-out names the cell under the pointer, is blank when the pointer
// has left, and else is blank or names a cell of a board of at most 30 x 30.
QString Monkey::checkReadOut() const
{
    const QString row = f.label("lblCurrentRow");
    const QString column = f.label("lblCurrentColumn");
    if (m_expectedReadOut) {
        const QPoint cell = *m_expectedReadOut;
        const bool blank = cell == DrawGrid::NoCell;
        // The row is y and the column is x, both counted from 0: cell (3, 7) must read row 7,
        // column 3.
        const QString expectedRow = blank ? QString() : QString::number(cell.y());
        const QString expectedColumn = blank ? QString() : QString::number(cell.x());
        if (row != expectedRow || column != expectedColumn)
            return QStringLiteral("the read-out shows row '%1', column '%2', not '%3', '%4'")
                .arg(row, column, expectedRow, expectedColumn);
    }
    // Both must be blank together. If just one is, toInt() fails on it below and the read-out is
    // reported.
    if (row.isEmpty() && column.isEmpty())
        return {};
    bool rowIsNumber = false;
    bool columnIsNumber = false;
    const int rowNumber = row.toInt(&rowIsNumber);
    const int columnNumber = column.toInt(&columnIsNumber);
    if (!rowIsNumber || !columnIsNumber || rowNumber < 0 || rowNumber >= 30 || columnNumber < 0
        || columnNumber >= 30)
        return QStringLiteral("the read-out shows row '%1', column '%2'").arg(row, column);
    return {};
}

// --- The player's hands --------------------------------------------------------

// The pointer comes back into the window before it does anything there, and
// the window hears of it as from the platform.
QPoint Monkey::reach(QWidget *widget, QPoint at)
{
    const QPoint point = f.pointer.inWindow(widget, at);
    // Actions that start by pressing, clicking or moving pass through here. dragTo() and release()
    // do not, as they follow a press that has already brought the pointer in.
    if (m_pointerOutside) {
        f.pointer.enter(widget, at);
        m_pointerOutside = false;
    }
    return point;
}

void Monkey::click(QWidget *widget, QPoint at, Qt::MouseButton button)
{
    reach(widget, at);
    f.pointer.click(widget, at, button);
}

void Monkey::doubleClick(QWidget *widget, QPoint at)
{
    reach(widget, at);
    f.pointer.doubleClick(widget, at);
}

void Monkey::press(QWidget *widget, QPoint at)
{
    reach(widget, at);
    f.pointer.press(widget, at);
}

void Monkey::moveTo(QWidget *widget, QPoint at)
{
    reach(widget, at);
    f.pointer.move(widget, at);
}

// A move with the left button held, delivered without running the event loop.
void Monkey::dragTo(QWidget *widget, QPoint at)
{
    f.pointer.dragTo(widget, at);
}

void Monkey::release(QWidget *widget, QPoint at)
{
    f.pointer.release(widget, at);
}

// Keys go to the window, which hands them to the focused control; the
// native key code is what tells the digit row's 0 from the keypad's.
void Monkey::key(int pressed, Qt::KeyboardModifiers modifiers, quint32 scanCode, const QString &text,
                 int repeats)
{
    QWindow *window = f.native();
    // Three repeats are one plain press and two marked as auto-repeat, followed by a single
    // release, as when a key is held down.
    for (int n = 0; n < repeats; ++n) {
        QKeyEvent down(QEvent::KeyPress, pressed, modifiers, scanCode, 0, 0, text, n > 0);
        QCoreApplication::sendEvent(window, &down);
    }
    QKeyEvent up(QEvent::KeyRelease, pressed, modifiers, scanCode, 0, 0, text);
    QCoreApplication::sendEvent(window, &up);
    // Lets the effects of the key finish, so that callers can read the focus or a box's text right
    // after.
    QCoreApplication::processEvents();
}

void Monkey::typeText(const QString &text)
{
    // Handles digits, signs, spaces and the letters a to z in either case; 'x' becomes Key_A + 23.
    // Another character in the text tables would get a meaningless key from the last branch.
    for (const QChar c : text) {
        const QString typed(c);
        if (c.isDigit())
            key(Qt::Key_0 + c.digitValue(), {}, DigitScanCodes[c.digitValue()], typed);
        else if (c == QLatin1Char('-'))
            key(Qt::Key_Minus, {}, MinusScanCode, typed);
        else if (c == QLatin1Char('+'))
            key(Qt::Key_Plus, Shift, EqualsScanCode, typed);
        else if (c == QLatin1Char(' '))
            key(Qt::Key_Space, {}, SpaceScanCode, typed);
        else
            key(Qt::Key_A + (c.toLower().unicode() - 'a'), {}, 0, typed);
    }
}

// The memo takes typing like any text box; the monkey types elsewhere, so
// that the memo's lines stay the game's messages.
void Monkey::keepFocusOffTheMemo()
{
    if (f.window.focusWidget() == f.child<QWidget>("mmoStatus"))
        focusSetting(randomSetting());
}

// A click into the box, or where the window is too small to show it, the
// Tab key's way there.
void Monkey::focusSetting(QSpinBox *box)
{
    auto *editor = box->findChild<QLineEdit *>();
    // The visible part alone can be clicked; a point in a part cut off by the window would land on
    // something else or on nothing.
    const QRect shown = editor->visibleRegion().boundingRect();
    if (!shown.isEmpty())
        click(editor, {between(shown.left(), shown.right()), between(shown.top(), shown.bottom())});
    // The spin box is its line edit's focus proxy, so the window names the box, not the editor, as
    // its focus widget.
    if (f.window.focusWidget() != box)
        box->setFocus(Qt::TabFocusReason);
}

QString Monkey::focusName() const
{
    const QWidget *focus = f.window.focusWidget();
    return focus ? focus->objectName() : QStringLiteral("no control");
}

void Monkey::settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// --- Random picks ------------------------------------------------------------

int Monkey::between(int low, int high)
{
    // Both ends are included. An empty range gives its low end without drawing a number, since the
    // distribution is undefined for low above high; so a widget 0 pixels wide gives x 0. How the
    // distribution maps its draws is left to the standard library, so a seed replays alike only
    // with the same one.
    if (high <= low)
        return low;
    return std::uniform_int_distribution<int>(low, high)(m_random);
}

bool Monkey::chance(int percent)
{
    return between(1, 100) <= percent;
}

QPoint Monkey::pointIn(QWidget *widget)
{
    // In a braced list the draws are made from left to right, x before y, so a replay uses up the
    // random numbers in the same order.
    return {between(0, widget->width() - 1), between(0, widget->height() - 1)};
}

QPoint Monkey::pointInCell(QPoint cell)
{
    const QRect rect = f.grid()->cellRect(cell.x(), cell.y());
    // A cell without a size has no point inside; its corner stands in, and the callers that state
    // a number of selections expect none there.
    if (rect.isEmpty())
        return rect.topLeft();
    return {between(rect.left(), rect.right()), between(rect.top(), rect.bottom())};
}

QPoint Monkey::randomCell()
{
    return {between(0, f.grid()->columnCount() - 1), between(0, f.grid()->rowCount() - 1)};
}

// A point in grid coordinates off the cells: left of or above the grid, or
// right of or below the last cells.
QPoint Monkey::beyondCells()
{
    const DrawGrid *grid = f.grid();
    const int cellsWidth = grid->columnCount() * grid->defaultColumnWidth();
    const int cellsHeight = grid->rowCount() * grid->defaultRowHeight();
    // The side is drawn first; the other coordinate may lie anywhere along the grid or up to 40
    // pixels past it. Right and below begin where the cells end, not the grid: with cells 300 wide
    // in a grid of 305, x runs from 300 to 345.
    switch (between(0, 3)) {
    case 0:
        return {between(-40, -1), between(-40, grid->height() + 40)};
    case 1:
        return {between(-40, grid->width() + 40), between(-40, -1)};
    case 2:
        return {between(cellsWidth, grid->width() + 40), between(-40, grid->height() + 40)};
    default:
        return {between(-40, grid->width() + 40), between(cellsHeight, grid->height() + 40)};
    }
}

QSpinBox *Monkey::randomSetting()
{
    const char *const names[] = {"spnRows", "spnColumns", "spnBoats"};
    return f.spin(names[between(0, 2)]);
}

QString Monkey::settingText(const QSpinBox *box)
{
    // One outcome in seven is a valid number. For a box from 10 to 30 the next two give 0 to 9 and
    // 31 to 999; then come numbers mostly too big for an int, signs, stray text and an empty text.
    switch (between(0, 6)) {
    case 0:
        return QString::number(between(box->minimum(), box->maximum()));
    case 1:
        return QString::number(between(0, box->minimum() - 1));
    case 2:
        return QString::number(between(box->maximum() + 1, 999));
    case 3:
        return QString::fromLatin1(HugeNumbers[between(0, lastIndex(HugeNumbers))]);
    case 4:
        return QString::fromLatin1(SignedTexts[between(0, lastIndex(SignedTexts))]);
    case 5:
        return QString::fromLatin1(OddTexts[between(0, lastIndex(OddTexts))]);
    default:
        return {};
    }
}
