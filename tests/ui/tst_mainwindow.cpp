// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's lifecycle, layout and settings, driven as a player would.
#include "support/ScribbleOverFreedMemory.h"
#include "support/WindowFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <vector>

using Orlet::Skerrow::CellKind;
using Orlet::Skerrow::CellState;
using Orlet::Skerrow::DisplayBoardSize;

namespace {

// Cells of the whole board as drawn that are not open water, and whether
// all lie inside rows x columns.
int countShips(const Orlet::Skerrow::GameState &game, int rows, int columns, bool *allInside)
{
    int count = 0;
    *allInside = true;
    for (int row = 0; row < DisplayBoardSize; ++row) {
        for (int column = 0; column < DisplayBoardSize; ++column) {
            if (Orlet::Skerrow::KindOf(game.DisplayBoard()[row][column]) != CellKind::Water) {
                ++count;
                *allInside = *allInside && row < rows && column < columns;
            }
        }
    }
    return count;
}

/// Counts the focus losses of a widget, for as long as both live.
class FocusOutCounter : public QObject
{
public:
    explicit FocusOutCounter(QWidget *watched) { watched->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut)
            ++count;
        return false;
    }
    int count = 0;
};

} // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void startState();
    void theClockAtCreationDealsTheFirstFleet();
    void newGameDiscardsTheGameInPlay();
    void ctrlNStartsANewGameFromEveryControl();
    void newGameUsesTheSettingsAtTheClick_data();
    void newGameUsesTheSettingsAtTheClick();
    void boatsTakeEffectAtTheNextNewGame();
    void layoutDividesTheGridAmongTheCells_data();
    void layoutDividesTheGridAmongTheCells();
    void badTextInASettingsBoxKeepsTheLastValue_data();
    void badTextInASettingsBoxKeepsTheLastValue();
    void growingTheBoardKeepsTheGame();
    void exceptionInAHandlerIsReportedAndTheLoopGoesOn_data();
    void exceptionInAHandlerIsReportedAndTheLoopGoesOn();
    void destroyingTheWindowWithTheBoardFocusedCallsNoHandler();
};

void MainWindowTest::startState()
{
    WindowFixture f;
    QVERIFY(f.exposed);
    QCOMPARE(f.window.windowTitle(), QStringLiteral("Skerrow"));
    QCOMPARE(f.window.size(), QSize(560, 660));
    const QPoint screenCentre = f.window.screen()->availableGeometry().center();
    QVERIFY((f.window.geometry().center() - screenCentre).manhattanLength() <= 4);

    // The ship on the waves, for the window and the application, once the
    // window is on the screen.
    QTRY_VERIFY(!f.window.windowIcon().isNull());
    QCOMPARE(QApplication::windowIcon().availableSizes(), f.window.windowIcon().availableSizes());

    // Characters 11 pixels high, in the settings' text as in their labels,
    // and 16 on the read-out strip.
    QCOMPARE(f.spin("spnRows")->findChild<QLineEdit *>()->font().pixelSize(), 11);
    QCOMPARE(f.child<QLabel>("Label6")->font().pixelSize(), 11);
    QCOMPARE(f.child<QLabel>("lblShotsTaken")->font().pixelSize(), 16);

    // The first game: 10 rows, 10 columns, 5 boats, nothing shot yet.
    QCOMPARE(f.spin("spnRows")->value(), 10);
    QCOMPARE(f.spin("spnColumns")->value(), 10);
    QCOMPARE(f.spin("spnBoats")->value(), 5);
    QCOMPARE(f.grid()->rowCount(), 10);
    QCOMPARE(f.grid()->columnCount(), 10);
    QVERIFY(f.game().HasOcean());
    bool inside = false;
    QCOMPARE(countShips(f.game(), 10, 10, &inside), 20);
    QVERIFY(inside);
    QCOMPARE(f.label("lblShotsTaken"), QStringLiteral("0"));
    QCOMPARE(f.label("lblBoatsRemaining"), QStringLiteral("5"));

    // The read-out is blank, never "00", and no cell is selected.
    QCOMPARE(f.label("lblCurrentRow"), QString());
    QCOMPARE(f.label("lblCurrentColumn"), QString());
    QCOMPARE(f.grid()->selection(), DrawGrid::NoCell);

    // Cheats off and the boats hidden; sound on with the normal pair.
    QVERIFY(!f.check("chkCheats")->isChecked());
    QCOMPARE(f.window.boatColor(), BoardColors::WaterColor);
    QVERIFY(f.check("chkSound")->isChecked());
    QVERIFY(!f.check("chkAltSounds")->isChecked());
    f.clickCell(f.findBoat());
    f.clickCell(f.findWater());
    QCOMPARE(f.player.played, QStringList({"HIT1", "MISS1"}));

    // The memo starts collapsed (it was empty until the two shots above).
    QCOMPARE(f.memoHeight(), 0);
    QCOMPARE(f.memoLines().size(), 2);
}

// The generator is seeded once per window from the clock, so windows made
// at different moments deal different first fleets, and a window made at the
// same moment deals the same one, whatever the generator dealt before.
void MainWindowTest::theClockAtCreationDealsTheFirstFleet()
{
    using namespace std::chrono;
    using Clock = TfrmMain::SeedClock;
    auto firstFleet = [](Clock clock) {
        RecordingClipPlayer player;
        const TfrmMain window(player, clock);
        const auto &board = window.gameState().DisplayBoard();
        std::vector<CellState> cells;
        for (int row = 0; row < 10; ++row)
            cells.insert(cells.end(), board[row], board[row] + 10);
        return cells;
    };
    const Clock readings[] = {
        [] { return system_clock::time_point(seconds(1'900'000'000)); },
        [] { return system_clock::time_point(seconds(1'900'000'000) + milliseconds(1)); },
        [] { return system_clock::time_point(seconds(1'900'000'000) + nanoseconds(1)); },
        [] { return system_clock::time_point(hours(24 * 365 * 60)); },
    };

    std::vector<std::vector<CellState>> fleets;
    for (Clock reading : readings)
        fleets.push_back(firstFleet(reading));
    for (std::size_t i = 0; i < fleets.size(); ++i) {
        QVERIFY2(firstFleet(readings[i]) == fleets[i], qPrintable(QStringLiteral("reading %1 again").arg(i)));
        for (std::size_t j = 0; j < i; ++j)
            QVERIFY2(fleets[i] != fleets[j], qPrintable(QStringLiteral("readings %1 and %2").arg(j).arg(i)));
    }
}

void MainWindowTest::newGameDiscardsTheGameInPlay()
{
    WindowFixture f;
    f.clickCell(f.findWater());
    f.clickCell(f.findBoat());
    f.check("chkCheats")->click();
    const QStringList memo = f.memoLines();
    QCOMPARE(f.label("lblShotsTaken"), QStringLiteral("2"));

    f.newGame();

    QCOMPARE(f.label("lblShotsTaken"), QStringLiteral("0"));
    QCOMPARE(f.label("lblBoatsRemaining"), QStringLiteral("5"));
    QCOMPARE(f.label("lblCurrentRow"), QString());
    QCOMPARE(f.label("lblCurrentColumn"), QString());
    QCOMPARE(f.grid()->selection(), DrawGrid::NoCell);
    QCOMPARE(f.memoLines(), memo);
    QVERIFY(f.check("chkCheats")->isChecked());
    QCOMPARE(f.game().ShotsTaken(), 0);
    QCOMPARE(f.cellsWhere(Orlet::Skerrow::IsShotAt), QList<QPoint>());
    bool inside = false;
    QCOMPARE(countShips(f.game(), 10, 10, &inside), 20);
}

// The keyboard's way to New Game: the same from every control, and no
// control takes the key for itself.
void MainWindowTest::ctrlNStartsANewGameFromEveryControl()
{
    WindowFixture f;
    QVERIFY(f.activate());
    QAction *newGame = f.window.findChild<QAction *>(QStringLiteral("btnNewGame"));
    QCOMPARE(newGame->toolTip(), QStringLiteral("Start a new game (Ctrl+N)"));

    const std::vector<QWidget *> controls = {
        f.grid(),
        f.spin("spnRows"),
        f.spin("spnColumns"),
        f.spin("spnBoats"),
        f.child<QPlainTextEdit>("mmoStatus"),
        f.check("chkCheats"),
        f.check("chkSound"),
        f.window.findChild<QTabWidget *>(QStringLiteral("pgePier"))->tabBar()};
    for (QWidget *control : controls) {
        const QByteArray where = control->objectName().toLatin1() + control->metaObject()->className();
        f.clickCell(f.findWater());
        QVERIFY2(f.game().ShotsTaken() == 1, where);
        const QStringList memo = f.memoLines();
        control->setFocus();

        QTest::keyClick(f.native(), Qt::Key_N, Qt::ControlModifier);

        QVERIFY2(f.game().ShotsTaken() == 0, where);
        QVERIFY2(f.cellsWhere(Orlet::Skerrow::IsShotAt).isEmpty(), where);
        QVERIFY2(f.memoLines() == memo, where);
        QVERIFY2(f.spin("spnRows")->text() == QStringLiteral("10"), where);
        QVERIFY2(f.spin("spnBoats")->text() == QStringLiteral("5"), where);
        QVERIFY2(!f.check("chkCheats")->isChecked(), where);
    }
    // Ctrl+Shift+N is no New Game.
    f.clickCell(f.findWater());
    QTest::keyClick(f.native(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f.game().ShotsTaken(), 1);
}

void MainWindowTest::newGameUsesTheSettingsAtTheClick_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("boats");
    QTest::newRow("15 x 20, 7 boats") << 15 << 20 << 7;
    QTest::newRow("largest") << 30 << 30 << 10;
    QTest::newRow("smallest fleet, wide") << 10 << 30 << 1;
    QTest::newRow("10 boats on the smallest board") << 10 << 10 << 10;
}

void MainWindowTest::newGameUsesTheSettingsAtTheClick()
{
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(int, boats);
    WindowFixture f;
    f.spin("spnRows")->setValue(rows);
    f.spin("spnColumns")->setValue(columns);
    f.spin("spnBoats")->setValue(boats);

    f.newGame();

    QCOMPARE(f.grid()->rowCount(), rows);
    QCOMPARE(f.grid()->columnCount(), columns);
    QCOMPARE(f.label("lblBoatsRemaining"), QString::number(boats));
    bool inside = false;
    QCOMPARE(countShips(f.game(), rows, columns, &inside), 4 * boats);
    QVERIFY(inside);
}

void MainWindowTest::boatsTakeEffectAtTheNextNewGame()
{
    WindowFixture f;
    f.typeInto(f.spin("spnBoats"), QStringLiteral("8"));
    QCOMPARE(f.spin("spnBoats")->value(), 8);
    QCOMPARE(f.label("lblBoatsRemaining"), QStringLiteral("5"));
    bool inside = false;
    QCOMPARE(countShips(f.game(), 10, 10, &inside), 20);

    f.newGame();
    QCOMPARE(f.label("lblBoatsRemaining"), QStringLiteral("8"));
    QCOMPARE(countShips(f.game(), 10, 10, &inside), 32);
}

void MainWindowTest::layoutDividesTheGridAmongTheCells_data()
{
    QTest::addColumn<QSize>("gridSize");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QSize>("cellSize");
    QTest::newRow("design size") << QSize(277, 92) << 10 << 10 << QSize(27, 9);
    QTest::newRow("500 wide, 30 columns") << QSize(500, 300) << 12 << 30 << QSize(16, 25);
    QTest::newRow("exact fit") << QSize(300, 300) << 30 << 30 << QSize(10, 10);
}

void MainWindowTest::layoutDividesTheGridAmongTheCells()
{
    QFETCH(QSize, gridSize);
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(QSize, cellSize);
    WindowFixture f;
    f.grid()->setFixedSize(gridSize);
    QTRY_COMPARE(f.grid()->size(), gridSize);

    // Any change of a settings box lays the grid out again.
    f.spin("spnRows")->setValue(rows == 30 ? 29 : 30);
    f.spin("spnRows")->setValue(rows);
    f.spin("spnColumns")->setValue(columns == 30 ? 29 : 30);
    f.spin("spnColumns")->setValue(columns);

    QCOMPARE(f.grid()->defaultColumnWidth(), cellSize.width());
    QCOMPARE(f.grid()->defaultRowHeight(), cellSize.height());

    // What the division leaves over at the right and bottom shows the grid's sky blue.
    const QImage image = f.grid()->grab().toImage();
    const int spareRight = gridSize.width() - columns * cellSize.width();
    const int spareBottom = gridSize.height() - rows * cellSize.height();
    if (spareRight > 0)
        QCOMPARE(image.pixelColor(gridSize.width() - 1, 2), GridSkyBlue);
    if (spareBottom > 0)
        QCOMPARE(image.pixelColor(2, gridSize.height() - 1), GridSkyBlue);
    if (spareRight == 0 && spareBottom == 0)
        QVERIFY(image.pixelColor(gridSize.width() - 3, gridSize.height() - 3) != GridSkyBlue);
}

void MainWindowTest::badTextInASettingsBoxKeepsTheLastValue_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("valid");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("text");
    // Typed key by key, a box drops the keys it cannot take; pasted, the
    // text is taken whole or not at all.
    struct Setting {
        const char *box;
        const char *valid;
        std::vector<const char *> typed;
        std::vector<const char *> pasted;
    };
    const std::vector<const char *> badSizesTyped{"9", "31", "x", "", " ", "-", "99999999999"};
    const std::vector<const char *> badSizesPasted{"9",   "31",    "-12",         "+x", "1e3",
                                                   "1 2", "12abc", "99999999999", ""};
    const Setting settings[] = {
        {"spnRows", "14", badSizesTyped, badSizesPasted},
        {"spnColumns", "14", badSizesTyped, badSizesPasted},
        // Typing "11" into Boats stops at the valid 1, so too large a
        // number is only pasted.
        {"spnBoats",
         "7",
         {"0", "x", "", " ", "-", "00"},
         {"0", "11", "-3", "+x", "1e1", "1 2", "7abc", "99999999999", ""}},
    };
    for (const Setting &setting : settings) {
        const QString box = QString::fromLatin1(setting.box);
        const QString valid = QString::fromLatin1(setting.valid);
        for (const char *text : setting.typed)
            QTest::addRow("%s typed '%s'", setting.box, text)
                << box << valid << false << QString::fromLatin1(text);
        for (const char *text : setting.pasted)
            QTest::addRow("%s pasted '%s'", setting.box, text)
                << box << valid << true << QString::fromLatin1(text);
    }
}

void MainWindowTest::badTextInASettingsBoxKeepsTheLastValue()
{
    QFETCH(QString, box);
    QFETCH(QString, valid);
    QFETCH(bool, pasted);
    QFETCH(QString, text);
    WindowFixture f;
    QSpinBox *setting = f.spin(box.toLatin1().constData());
    f.typeInto(setting, valid);
    QCOMPARE(setting->value(), valid.toInt());
    const QSize counts(f.grid()->columnCount(), f.grid()->rowCount());
    const QSize cell(f.grid()->defaultColumnWidth(), f.grid()->defaultRowHeight());

    if (pasted)
        f.pasteInto(setting, text);
    else
        f.typeInto(setting, text);
    // Leaving the box must not sneak a value in either.
    f.grid()->setFocus();

    QCOMPARE(setting->value(), valid.toInt());
    QCOMPARE(setting->text(), valid);
    QCOMPARE(QSize(f.grid()->columnCount(), f.grid()->rowCount()), counts);
    QCOMPARE(QSize(f.grid()->defaultColumnWidth(), f.grid()->defaultRowHeight()), cell);
    QCOMPARE(f.label("lblShotsTaken"), QStringLiteral("0"));
    QCOMPARE(f.label("lblBoatsRemaining"), QStringLiteral("5"));
    QVERIFY(f.memoLines().isEmpty());

    // The next game is made from the last valid values.
    f.newGame();
    QCOMPARE(QSize(f.grid()->columnCount(), f.grid()->rowCount()), counts);
    QCOMPARE(f.game().BoatCount(), f.spin("spnBoats")->value());
    QCOMPARE(f.label("lblBoatsRemaining"), QString::number(f.spin("spnBoats")->value()));
}

void MainWindowTest::growingTheBoardKeepsTheGame()
{
    WindowFixture f;
    f.clickCell(f.findWater());
    f.clickCell(f.findBoat());
    const QStringList memo = f.memoLines();
    const QStringList played = f.player.played;
    std::vector<CellState> before(&f.game().DisplayBoard()[0][0],
                                  &f.game().DisplayBoard()[0][0] + DisplayBoardSize * DisplayBoardSize);
    const int rowHeight = f.grid()->defaultRowHeight();

    QSpinBox *rows = f.spin("spnRows");
    rows->setFocus();
    QTest::keyClick(rows, Qt::Key_Up);

    QCOMPARE(rows->value(), 11);
    QCOMPARE(f.grid()->rowCount(), 11);
    QVERIFY(f.grid()->defaultRowHeight() < rowHeight);
    QVERIFY(std::equal(before.begin(), before.end(), &f.game().DisplayBoard()[0][0]));
    QCOMPARE(f.label("lblShotsTaken"), QStringLiteral("2"));
    QCOMPARE(f.memoLines(), memo);

    // The new bottom row lies beyond the board of the game in play.
    f.clickCell({3, 10});
    QCOMPARE(f.memoLines().first(), QStringLiteral("That's not a legal shot."));
    QCOMPARE(f.label("lblShotsTaken"), QStringLiteral("2"));
    QCOMPARE(f.player.played, played);
}

void MainWindowTest::exceptionInAHandlerIsReportedAndTheLoopGoesOn_data()
{
    QTest::addColumn<bool>("standard");
    QTest::addColumn<QString>("message");
    QTest::newRow("standard exception") << true << QStringLiteral("The sea ran dry");
    QTest::newRow("anything else") << false << QString();
}

void MainWindowTest::exceptionInAHandlerIsReportedAndTheLoopGoesOn()
{
    QFETCH(bool, standard);
    QFETCH(QString, message);
    WindowFixture f;

    bool dialogSeen = false;
    QString shown;
    QTimer dialogCloser;
    connect(&dialogCloser, &QTimer::timeout, this, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            dialogSeen = true;
            shown = box->text();
            box->accept();
        }
    });
    dialogCloser.start(10);

    QTimer::singleShot(0, this, [standard] {
        if (standard)
            throw std::runtime_error("The sea ran dry");
        throw 42;
    });
    QTRY_VERIFY(dialogSeen);
    QCOMPARE(shown, message);

    // The loop goes on: events are still delivered and the game still plays.
    bool later = false;
    QTimer::singleShot(0, this, [&later] { later = true; });
    QTRY_VERIFY(later);
    f.clickCell(f.findWater());
    QCOMPARE(f.label("lblShotsTaken"), QStringLiteral("1"));
}

// As the window is destroyed its base classes still hide it and take the
// focus from the board, after the window's own destructor has freed its form.
// No handler of the window may hear of that through the relays that watch the
// board: one would read the freed form, which crashes here as freed memory is
// scribbled over while the window goes. Pins a crash: the relays left
// connected as the window was destroyed.
void MainWindowTest::destroyingTheWindowWithTheBoardFocusedCallsNoHandler()
{
    std::optional<WindowFixture> f(std::in_place);
    QVERIFY(f->activate());
    f->grid()->setFocus();
    QTest::keyClick(f->grid(), Qt::Key_Right);
    QVERIFY(f->grid()->hasFocus());
    FocusOutCounter boardFocusOut(f->grid());

    {
        const ScribbleOverFreedMemory scribbling;
        f.reset();
    }
    QCOMPARE(boardFocusOut.count, 1);
}

SKERROW_WINDOW_TEST_MAIN(MainWindowTest)

#include "tst_mainwindow.moc"
