// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Painting the board of the real window: a full repaint of a 30 x 30 board
// at device pixel ratios 1 and 1.5, and how many cells one pointer move
// repaints. The offscreen platform has a screen at each ratio.
#include "support/PaintRecorder.h"
#include "support/WindowFixture.h"
#include "ui/SkerrowApplication.h"

#include <QImage>
#include <QMouseEvent>
#include <QScreen>

#include <benchmark/benchmark.h>

namespace {

QScreen *screenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return QGuiApplication::primaryScreen();
}

// The window, shown on the named screen, with a new game on a board of the
// given size, and a count of the cells its grid paints.
class BoardWindow : public WindowFixture
{
public:
    explicit BoardWindow(int size, const QString &screenName = QStringLiteral("ratio-1"))
        : WindowFixture(screenNamed(screenName))
    {
        spin("spnRows")->setValue(size);
        spin("spnColumns")->setValue(size);
        newGame();
        paintPending();
    }

    void movePointerTo(QPoint position) const
    {
        QMouseEvent move(QEvent::MouseMove, position, paintedGrid->mapToGlobal(position), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(paintedGrid, &move);
    }

    // Runs the paints that updates have asked for, as the event loop would.
    static void paintPending() { QCoreApplication::processEvents(); }

    // Found once: a search by name would be timed with every round.
    DrawGrid *const paintedGrid = grid();
    TestSupport::PaintRecorder painted{paintedGrid};
};

void FullRepaintOf30x30Board(benchmark::State &state, const char *screenName, qreal ratio)
{
    BoardWindow board(30, QString::fromLatin1(screenName));
    if (!board.exposed)
        return state.SkipWithError("the window was not shown");
    if (board.paintedGrid->devicePixelRatioF() != ratio)
        return state.SkipWithError("the window is not on the screen of that ratio");
    QImage image(board.paintedGrid->size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    board.painted.clear();
    for (auto _ : state) {
        board.paintedGrid->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["cellsPainted"] =
        benchmark::Counter(static_cast<double>(board.painted.count()), benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(FullRepaintOf30x30Board, ratio_1, "ratio-1", 1.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FullRepaintOf30x30Board, ratio_1_5, "ratio-1.5", 1.5)->Unit(benchmark::kMicrosecond);

// The pointer goes back and forth between two points; every move is
// painted before the next.
void MovePointerBetween(benchmark::State &state, QPoint firstCell, QPoint secondCell, QPoint offset)
{
    BoardWindow board(30);
    if (!board.exposed)
        return state.SkipWithError("the window was not shown");
    const QPoint ends[2] = {board.cellCenter(firstCell), board.cellCenter(secondCell) + offset};
    board.movePointerTo(ends[0]);
    BoardWindow::paintPending();
    board.painted.clear();
    int next = 1;
    for (auto _ : state) {
        board.movePointerTo(ends[next]);
        BoardWindow::paintPending();
        next = 1 - next;
    }
    state.counters["cellsPainted"] =
        benchmark::Counter(static_cast<double>(board.painted.count()), benchmark::Counter::kAvgIterations);
}

void PointerMoveAcrossACellBoundary(benchmark::State &state)
{
    MovePointerBetween(state, {14, 14}, {15, 14}, {0, 0});
}
BENCHMARK(PointerMoveAcrossACellBoundary)->Unit(benchmark::kMicrosecond);

void PointerMoveWithinACell(benchmark::State &state)
{
    MovePointerBetween(state, {14, 14}, {14, 14}, {2, 2});
}
BENCHMARK(PointerMoveWithinACell)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" SKERROW_BENCH_SCREENS);
    // The program's own application object: the board is laid out in the
    // game's font, as in play.
    SkerrowApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
