#pragma once

#include "widgets/DrawGrid.h"
#include "RecordingClipPlayer.h"
#include "ui/SkerrowMain.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>

#include <functional>
#include <memory>

/// The real main window, shown, with a clip player that records.
class WindowFixture
{
public:
    WindowFixture()
        : window(player)
    {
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

    /// The first cell of the board in play, row by row, whose state matches.
    QPoint findCell(const std::function<bool(Orlet::Skerrow::CellState)> &matches) const
    {
        for (int row = 0; row < grid()->rowCount(); ++row) {
            for (int column = 0; column < grid()->columnCount(); ++column) {
                if (matches(cell({column, row})))
                    return {column, row};
            }
        }
        return DrawGrid::NoCell;
    }
    QPoint findWater() const { return findCell([](int v) { return v == 0; }); }
    QPoint findBoat() const { return findCell([](int v) { return v > 0 && v <= 100; }); }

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

    void newGame() const { window.findChild<QAction *>(QStringLiteral("btnNewGame"))->trigger(); }

    RecordingClipPlayer player;
    TfrmMain window;
    bool exposed = false;
};
