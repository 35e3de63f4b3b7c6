// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The kit of the window tests: the real window with a recording clip
// player, ways to find and drive its controls and cells, a pointer driven
// through its native window, and the main() every window test shares.
#pragma once

#include "support/NativePointer.h"
#include "support/RecordingClipPlayer.h"
#include "ui/BoardColors.h"
#include "ui/SkerrowApplication.h"
#include "ui/SkerrowMain.h"
#include "widgets/DrawGrid.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSpinBox>
#include <QSplitter>
#include <QTest>
#include <QWindow>

#include <functional>
#include <memory>

/// A window test's main(): the program's own application object, so that
/// the window meets what it meets in play, such as its exception reports.
#define SKERROW_WINDOW_TEST_MAIN(TestClass)                                                                  \
    int main(int argc, char *argv[])                                                                         \
    {                                                                                                        \
        SkerrowApplication application(argc, argv);                                                          \
        TestClass test;                                                                                      \
        return QTest::qExec(&test, argc, argv);                                                              \
    }

/// The grid's own colour, beyond its cells.
const QColor GridSkyBlue = BoardColors::toQColor(BoardColors::GridColor);

/// The real main window, shown, with a clip player that records.
class WindowFixture
{
public:
    /// Shown in the middle of `screen`, or where the platform puts it.
    explicit WindowFixture(QScreen *screen = nullptr)
        : window(player)
    {
        if (screen) {
            window.setScreen(screen);
            window.move(screen->availableGeometry().center() - window.rect().center());
        }
        window.show();
        exposed = QTest::qWaitForWindowExposed(&window);
    }

    /// Makes the window the active one, as keys and a real pointer need;
    /// false when it never became active.
    bool activate()
    {
        window.activateWindow();
        return exposed && QTest::qWaitForWindowActive(&window);
    }

    /// The platform's window, where keys and the pointer come in.
    QWindow *native() const { return window.windowHandle(); }

    template<typename Widget>
    Widget *child(const char *name) const
    {
        return window.findChild<Widget *>(QString::fromLatin1(name));
    }

    DrawGrid *grid() const { return child<DrawGrid>("gridPier"); }
    QSpinBox *spin(const char *name) const { return child<QSpinBox>(name); }
    QCheckBox *check(const char *name) const { return child<QCheckBox>(name); }
    QString label(const char *name) const { return child<QLabel>(name)->text(); }
    const Orlet::Skerrow::GameState &game() const { return window.gameState(); }
    Orlet::Skerrow::CellState cell(QPoint at) const { return game().DisplayBoard()[at.y()][at.x()]; }

    QPoint cellCenter(QPoint cell) const { return grid()->cellRect(cell.x(), cell.y()).center(); }
    void clickCell(QPoint cell) const { QTest::mouseClick(grid(), Qt::LeftButton, {}, cellCenter(cell)); }

    bool isShotAt(QPoint at) const { return Orlet::Skerrow::IsShotAt(cell(at)); }

    using CellPredicate = std::function<bool(Orlet::Skerrow::CellState)>;

    /// The cells of the board in play, row by row, whose state matches.
    QList<QPoint> cellsWhere(const CellPredicate &matches) const
    {
        QList<QPoint> cells;
        for (int row = 0; row < grid()->rowCount(); ++row) {
            for (int column = 0; column < grid()->columnCount(); ++column) {
                if (matches(cell({column, row})))
                    cells.append({column, row});
            }
        }
        return cells;
    }
    /// The first of them, or DrawGrid::NoCell.
    QPoint findCell(const CellPredicate &matches) const
    {
        return cellsWhere(matches).value(0, DrawGrid::NoCell);
    }
    QPoint findKind(Orlet::Skerrow::CellKind kind) const
    {
        return findCell([kind](Orlet::Skerrow::CellState v) { return Orlet::Skerrow::KindOf(v) == kind; });
    }
    QPoint findWater() const { return findKind(Orlet::Skerrow::CellKind::Water); }
    QPoint findBoat() const { return findKind(Orlet::Skerrow::CellKind::Boat); }

    QStringList memoLines() const
    {
        const QString text = child<QPlainTextEdit>("mmoStatus")->toPlainText();
        return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
    }

    /// Types into a settings box as a player would, replacing its text.
    void typeInto(QSpinBox *box, const QString &text) const
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }

    /// Pastes over a settings box's text, as with Ctrl+V.
    void pasteInto(QSpinBox *box, const QString &text) const
    {
        box->setFocus();
        auto *editor = box->findChild<QLineEdit *>();
        editor->selectAll();
        editor->insert(text);
    }

    QSplitter *splitter() const { return child<QSplitter>("splitHorizontal"); }
    QWidget *splitterHandle() const { return splitter()->handle(1); }
    int boardHeight() const { return splitter()->sizes().value(0); }
    int memoHeight() const { return splitter()->sizes().value(1); }

    /// Drags the splitter's handle from `grip`, a point of the handle,
    /// through each point of `path`, in the window's coordinates, and lets
    /// go at the last. The handle moves under the pointer, so the path is
    /// planned in the window, not on the handle.
    void dragSplitter(QPoint grip, const QList<QPoint> &path) const
    {
        pointer.press(splitterHandle(), grip);
        for (const QPoint to : path)
            pointer.move(&window, to);
        pointer.release(&window, path.last());
    }

    /// Drags the splitter's handle from `grip` straight down by `dy` pixels,
    /// up when negative.
    void dragSplitterBy(QPoint grip, int dy) const
    {
        settleLayout();
        dragSplitter(grip, {pointer.inWindow(splitterHandle(), grip) + QPoint(0, dy)});
    }

    /// Drags the splitter's handle by its top edge so that the memo below it
    /// would be `height` pixels high.
    void dragMemoTo(int height) const
    {
        settleLayout();
        const int handleTop = splitter()->height() - splitter()->handleWidth() - height;
        dragSplitterBy({splitterHandle()->width() / 2, 0}, handleTop - splitterHandle()->y());
    }

    /// Lets the window finish a layout it has put off: the events of the
    /// pointer would let it happen in the middle of a drag planned before.
    static void settleLayout() { QCoreApplication::processEvents(); }

    void newGame() const { window.findChild<QAction *>(QStringLiteral("btnNewGame"))->trigger(); }

    RecordingClipPlayer player;
    TfrmMain window;
    TestSupport::NativePointer pointer{window};
    bool exposed = false;
};
