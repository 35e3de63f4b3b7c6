// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The built game on a real X server, driven by xdotool as a player would and
// checked from screenshots. The steps run in order on one running game.
// It runs on the display it is given, which must be a private one
// (tests/support/private-desktop --x), never the user's own.
// SKERROW_GAME_SCALE_FACTOR, when set, is the game's QT_SCALE_FACTOR, as a
// desktop scaled to 150 % would set it.
#include "CloseRequest.h"
#include "ScreenBoard.h"
#include "sound/AudioClipPlayer.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <utility>

namespace {

constexpr QSize WindowSize(560, 660);
constexpr int BoardColumns = 10;
constexpr int BoardRows = 10;
constexpr int FleetCells = 5 * 4;

constexpr QRgb Water = qRgb(0, 255, 255);
constexpr QRgb RevealedBoat = qRgb(255, 255, 0);
constexpr QRgb Hit = qRgb(255, 0, 0);
constexpr QRgb Miss = qRgb(0, 0, 255);

// Generous, for a loaded machine; the waits poll and end as soon as they can.
constexpr int StartTimeoutMilliseconds = 60000;
constexpr int ChangeTimeoutMilliseconds = 20000;

// The names of a running process's threads.
QStringList threadNames(qint64 pid)
{
    QStringList names;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly))
            names.append(QString::fromLocal8Bit(comm.readAll()).trimmed());
    }
    return names;
}

// Runs xdotool on the test's display and gives its output, or nothing when
// it failed or did not finish in time.
std::optional<QString> xdotool(const QStringList &arguments,
                               int timeoutMilliseconds = ChangeTimeoutMilliseconds)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    if (!process.waitForFinished(timeoutMilliseconds)) {
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

// Reads "KEY=value" lines, as xdotool's --shell output gives them.
int shellValue(const QString &output, const QString &key)
{
    for (const QString &line : output.split(QLatin1Char('\n'))) {
        if (line.startsWith(key + QLatin1Char('=')))
            return line.mid(key.size() + 1).toInt();
    }
    return -1;
}

// The cells row by row, as text that reads well in a failed comparison.
QString describe(QList<QPoint> cells)
{
    std::sort(cells.begin(), cells.end(),
              [](QPoint a, QPoint b) { return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x()); });
    QStringList names;
    for (QPoint cell : cells)
        names.append(QStringLiteral("(%1,%2)").arg(cell.x()).arg(cell.y()));
    return names.join(QLatin1Char(' '));
}

} // namespace

class EndToEndTest : public QObject
{
    Q_OBJECT

public:
    EndToEndTest(QByteArray display, qreal scale)
        : m_display(std::move(display))
        , m_scale(scale)
    {
    }

private slots:
    void initTestCase();
    void windowHasItsSize();
    void boardShowsTenByTenWaterCells();
    void hotKeyRevealsTheFleet();
    void clickOnABoatHitsIt();
    void clickOnWaterMisses();
    void arrowKeyShootsTheNeighbouringCell();
    void hotKeyAgainHidesTheFleet();
    void draggingAlongARowShootsEveryCell();
    void closingTheWindowEndsTheProgramWithCodeZero();
    void gameWroteNothingToStandardError();
    void cleanupTestCase();

private:
    QImage grab() const;
    QImage waitForSteadyScreen(const std::function<bool(const QImage &)> &ready) const;
    QImage waitForCellChange(QPoint cell, QRgb from) const;
    bool moveTo(QPoint cell) const;
    bool click(QPoint cell) const;
    bool pressKeys(const char *keys) const;
    bool shoot(QPoint cell, QImage *after);
    QList<QPoint> unshotNeighbours(QPoint cell) const;
    bool isUntouchedRow(const QImage &window, int row) const;
    bool isFramed(const QImage &window, QPoint cell) const;
    void saveScreenshotWhenAsked(QPoint framedCell);

    QByteArray m_display;
    qreal m_scale = 1;
    QProcess m_game;
    QString m_windowId;
    QRect m_window;
    ScreenBoard m_board;
    QList<QPoint> m_hits;
    QList<QPoint> m_misses;
};

void EndToEndTest::initTestCase()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    if (m_scale != 1)
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(m_scale));
    // In the sanitizer build, LeakSanitizer lists at exit the system libraries'
    // leaks it let through: that list is not the game's own output.
    const QString leakOptions = environment.value(QStringLiteral("LSAN_OPTIONS"));
    environment.insert(QStringLiteral("LSAN_OPTIONS"), leakOptions + QStringLiteral(":print_suppressions=0"));
    m_game.setProcessEnvironment(environment);
    m_game.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    m_game.start(QStringLiteral(SKERROW_PROGRAM), {});
    QVERIFY2(m_game.waitForStarted(StartTimeoutMilliseconds), qPrintable(m_game.errorString()));

    const std::optional<QString> found =
        xdotool({"search", "--sync", "--onlyvisible", "--name", "^Skerrow$"}, StartTimeoutMilliseconds);
    QVERIFY2(found && !found->isEmpty(), "no visible window titled \"Skerrow\" appeared");
    QCOMPARE(found->split(QLatin1Char('\n')).size(), 1);
    m_windowId = *found;

    const std::optional<QString> geometry = xdotool({"getwindowgeometry", "--shell", m_windowId});
    QVERIFY(geometry);
    m_window = QRect(shellValue(*geometry, "X"), shellValue(*geometry, "Y"), shellValue(*geometry, "WIDTH"),
                     shellValue(*geometry, "HEIGHT"));

    // Keys go to the focused window; with no window manager nobody else
    // gives it the focus. The pointer waits away from the board.
    QVERIFY(xdotool({"windowfocus", "--sync", m_windowId}));
    QVERIFY(xdotool({"mousemove", "--sync", "0", "0"}));

    const QImage start = waitForSteadyScreen([](const QImage &window) {
        return ScreenBoard::find(window, Water, BoardColumns, BoardRows).isValid();
    });
    QVERIFY2(!start.isNull(), "the board did not appear");
    m_board = ScreenBoard::find(start, Water, BoardColumns, BoardRows);
}

// The screen holds the window at its own size in device pixels.
void EndToEndTest::windowHasItsSize()
{
    QCOMPARE(m_window.size(), WindowSize * m_scale);
}

void EndToEndTest::boardShowsTenByTenWaterCells()
{
    const QImage window = grab();
    QSet<QRgb> colours;
    for (int y = 0; y < window.height(); y += 2) {
        for (int x = 0; x < window.width(); x += 2)
            colours.insert(window.pixel(x, y));
    }
    QVERIFY2(colours.size() >= 4, "the window looks blank");

    QVERIFY(m_board.cellSize().width() >= 10 && m_board.cellSize().height() >= 10);
    QVERIFY(window.rect().contains(m_board.area()));
    QCOMPARE(m_board.cellsOf(window, Water).size(), BoardColumns * BoardRows);
    // Neighbouring cells are parted by black lines.
    const QPoint firstCell = m_board.cellCentre({0, 0});
    QCOMPARE(window.pixel(m_board.area().left() + m_board.cellSize().width() - 1, firstCell.y()),
             qRgb(0, 0, 0));
    QCOMPARE(window.pixel(firstCell.x(), m_board.area().top() + m_board.cellSize().height() - 1),
             qRgb(0, 0, 0));
}

void EndToEndTest::hotKeyRevealsTheFleet()
{
    QVERIFY(pressKeys("ctrl+shift+0"));
    const QImage window = waitForSteadyScreen(
        [this](const QImage &shot) { return !m_board.cellsOf(shot, RevealedBoat).isEmpty(); });
    QVERIFY2(!window.isNull(), "no boat cell turned yellow");
    QCOMPARE(m_board.cellsOf(window, RevealedBoat).size(), FleetCells);
    QCOMPARE(m_board.cellsOf(window, Water).size(), BoardColumns * BoardRows - FleetCells);
}

void EndToEndTest::clickOnABoatHitsIt()
{
    const QPoint boat = m_board.cellsOf(grab(), RevealedBoat).value(0, QPoint(-1, -1));
    QVERIFY(boat.x() >= 0);
    QImage window;
    QVERIFY(shoot(boat, &window));
    QCOMPARE(m_board.colourOf(window, boat), Hit);
    QCOMPARE(m_board.cellsOf(window, RevealedBoat).size(), FleetCells - 1);
    m_hits.append(boat);
}

void EndToEndTest::clickOnWaterMisses()
{
    const QPoint water = m_board.cellsOf(grab(), Water).value(0, QPoint(-1, -1));
    QVERIFY(water.x() >= 0);
    QImage window;
    QVERIFY(shoot(water, &window));
    QCOMPARE(m_board.colourOf(window, water), Miss);
    m_misses.append(water);
}

// The click gave the board the focus, so the arrow keys shoot from the
// cell last clicked.
void EndToEndTest::arrowKeyShootsTheNeighbouringCell()
{
    const QPoint from = m_misses.last();
    const QList<QPoint> targets = unshotNeighbours(from);
    QVERIFY(!targets.isEmpty());
    const QPoint target = targets.first();
    const QPoint step = target - from;
    const char *key = step.x() > 0 ? "Right" : step.x() < 0 ? "Left" : step.y() > 0 ? "Down" : "Up";

    const QRgb before = m_board.colourOf(grab(), target);
    QVERIFY(pressKeys(key));
    const QImage window = waitForCellChange(target, before);
    QVERIFY2(!window.isNull(), key);
    QCOMPARE(m_board.colourOf(window, target), before == RevealedBoat ? Hit : Miss);
    (before == RevealedBoat ? m_hits : m_misses).append(target);
}

void EndToEndTest::hotKeyAgainHidesTheFleet()
{
    QVERIFY(pressKeys("ctrl+shift+0"));
    const QImage window = waitForSteadyScreen(
        [this](const QImage &shot) { return m_board.cellsOf(shot, RevealedBoat).isEmpty(); });
    QVERIFY2(!window.isNull(), "boat cells stayed yellow");
    QCOMPARE(describe(m_board.cellsOf(window, Hit)), describe(m_hits));
    QCOMPARE(describe(m_board.cellsOf(window, Miss)), describe(m_misses));
    QCOMPARE(m_board.cellsOf(window, Water).size(),
             BoardColumns * BoardRows - m_hits.size() - m_misses.size());
}

// One pointer move per cell, waiting for each cell to be painted: a fast
// pointer may skip cells, as the board shoots only the cells it sees the
// pointer reach.
void EndToEndTest::draggingAlongARowShootsEveryCell()
{
    const QImage before = grab();
    int row = 0;
    while (row < BoardRows && !isUntouchedRow(before, row))
        ++row;
    QVERIFY2(row < BoardRows, "no row is untouched");

    QVERIFY(moveTo({0, row}));
    QVERIFY(xdotool({"mousedown", "1"}));
    for (int column = 0; column < BoardColumns; ++column) {
        if (column > 0)
            QVERIFY(moveTo({column, row}));
        const QImage window = waitForCellChange({column, row}, Water);
        const QRgb shown = window.isNull() ? Water : m_board.colourOf(window, {column, row});
        QVERIFY2(shown == Hit || shown == Miss,
                 qPrintable(QStringLiteral("cell %1 of row %2").arg(column).arg(row)));
    }
    QVERIFY(xdotool({"mouseup", "1"}));
    saveScreenshotWhenAsked({BoardColumns - 1, row});
}

// With sound on and clips played, the program ends: its sound thread is
// asked to quit and ends. A thread that was not asked would be waited for in
// vain and left behind, which the game reports on standard error (checked
// next).
void EndToEndTest::closingTheWindowEndsTheProgramWithCodeZero()
{
    QVERIFY2(threadNames(m_game.processId()).contains(QLatin1String(soundThreadName)),
             "the game has no sound thread to end");
    QVERIFY(requestClose(m_display, m_windowId.toUInt()));
    QVERIFY2(m_game.waitForFinished(StartTimeoutMilliseconds), "the game is still running");
    QCOMPARE(m_game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_game.exitCode(), 0);
}

// A player who starts the game from a terminal sees whatever the game, Qt or
// the sound library write to standard error: a normal game writes nothing.
void EndToEndTest::gameWroteNothingToStandardError()
{
    const QByteArray written = m_game.readAllStandardError();
    QVERIFY2(written.isEmpty(), written.constData());
}

void EndToEndTest::cleanupTestCase()
{
    if (m_game.state() != QProcess::NotRunning) {
        m_game.kill();
        m_game.waitForFinished();
    }
    // What no check read, as when the game failed to start.
    std::fputs(m_game.readAllStandardError().constData(), stderr);
}

QImage EndToEndTest::grab() const
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, m_window.x(), m_window.y(), m_window.width(), m_window.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The first screenshot that shows what is awaited and equals the one before
// it, so that a repaint in progress is never judged; a null image when the
// wait timed out.
QImage EndToEndTest::waitForSteadyScreen(const std::function<bool(const QImage &)> &ready) const
{
    QImage previous;
    QImage steady;
    const bool settled = QTest::qWaitFor(
        [&] {
            const QImage current = grab();
            if (ready(current) && current == previous)
                steady = current;
            previous = current;
            return !steady.isNull();
        },
        ChangeTimeoutMilliseconds);
    return settled ? steady : QImage();
}

QImage EndToEndTest::waitForCellChange(QPoint cell, QRgb from) const
{
    return waitForSteadyScreen(
        [this, cell, from](const QImage &window) { return m_board.colourOf(window, cell) != from; });
}

bool EndToEndTest::isUntouchedRow(const QImage &window, int row) const
{
    for (int column = 0; column < BoardColumns; ++column) {
        if (m_board.colourOf(window, {column, row}) != Water)
            return false;
    }
    return true;
}

// The frame is black inside the cell's edge, where an unframed cell shows
// its fill.
bool EndToEndTest::isFramed(const QImage &window, QPoint cell) const
{
    const QPoint nearLeftEdge = m_board.cellCentre(cell) - QPoint(m_board.cellSize().width() / 2 - 2, 0);
    return window.pixel(nearLeftEdge) != m_board.colourOf(window, cell);
}

bool EndToEndTest::moveTo(QPoint cell) const
{
    const QPoint target = m_window.topLeft() + m_board.cellCentre(cell);
    return xdotool({"mousemove", "--sync", QString::number(target.x()), QString::number(target.y())})
        .has_value();
}

bool EndToEndTest::click(QPoint cell) const
{
    return moveTo(cell) && xdotool({"click", "1"});
}

bool EndToEndTest::pressKeys(const char *keys) const
{
    return xdotool({"key", QString::fromLatin1(keys)}).has_value();
}

bool EndToEndTest::shoot(QPoint cell, QImage *after)
{
    const QRgb before = m_board.colourOf(grab(), cell);
    if (!click(cell))
        return false;
    *after = waitForCellChange(cell, before);
    return !after->isNull();
}

QList<QPoint> EndToEndTest::unshotNeighbours(QPoint cell) const
{
    QList<QPoint> neighbours;
    for (QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
        const QPoint neighbour = cell + step;
        if (neighbour.x() >= 0 && neighbour.x() < BoardColumns && neighbour.y() >= 0
            && neighbour.y() < BoardRows && !m_hits.contains(neighbour) && !m_misses.contains(neighbour))
            neighbours.append(neighbour);
    }
    return neighbours;
}

// SKERROW_SCREENSHOT names a file for a picture of the game in play, with
// the pointer away so that no cell is framed.
void EndToEndTest::saveScreenshotWhenAsked(QPoint framedCell)
{
    const QString path = qEnvironmentVariable("SKERROW_SCREENSHOT");
    if (path.isEmpty())
        return;
    QVERIFY(xdotool({"mousemove", "--sync", "0", "0"}));
    const QImage window =
        waitForSteadyScreen([this, framedCell](const QImage &shot) { return !isFramed(shot, framedCell); });
    QVERIFY2(!window.isNull(), "the frame stayed after the pointer left");
    QVERIFY2(window.save(path), qPrintable(path));
}

int main(int argc, char *argv[])
{
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty() || qEnvironmentVariableIsEmpty("PRIVATE_DESKTOP")) {
        std::fprintf(stderr, "Run on a private X server: tests/support/private-desktop --x -- %s\n", argv[0]);
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    const QByteArray gameScale = qgetenv("SKERROW_GAME_SCALE_FACTOR");
    QGuiApplication application(argc, argv);
    EndToEndTest test(display, gameScale.isEmpty() ? 1.0 : gameScale.toDouble());
    return QTest::qExec(&test, argc, argv);
}

#include "tst_endtoend.moc"
