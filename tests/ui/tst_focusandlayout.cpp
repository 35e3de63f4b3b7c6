// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard's way through the window, and how the memo, the splitter and
// the settings boxes answer the window, the splitter handle and the wheel.
#include "support/TurnWheel.h"
#include "support/WindowFixture.h"

#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QWheelEvent>

#include <algorithm>
#include <memory>

namespace {

/// The window, active, so that the focus and the keys behave as for a player.
class ActiveWindow : public WindowFixture
{
public:
    QWidget *oceanTab() const { return child<QTabWidget>("pgePier")->tabBar(); }

    /// The focused control, by its name in the form; the page control's tab
    /// stands for the page control.
    QString focusedName() const
    {
        QWidget *focused = QApplication::focusWidget();
        if (!focused)
            return QStringLiteral("(none)");
        return focused == oceanTab() ? QStringLiteral("pgePier") : focused->objectName();
    }

    bool resizeTo(QSize size)
    {
        window.resize(size);
        return QTest::qWaitFor([&] { return window.size() == size; });
    }
};

const QStringList TabOrder = {"pgePier",  "gridPier",  "mmoStatus", "spnRows",     "spnColumns",
                              "spnBoats", "chkCheats", "chkSound",  "chkAltSounds"};

} // namespace

class FocusAndLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void tabWalksTheFormsOrder_data();
    void tabWalksTheFormsOrder();
    void startFocusIsOnTheOceanTab();
    void keysAtLaunchChangeNoSetting_data();
    void keysAtLaunchChangeNoSetting();
    void firstKeyAfterTabIntoTheBoardAimsWithoutAShot();
    void memoKeepsItsHeightWhenTheWindowIsResized_data();
    void memoKeepsItsHeightWhenTheWindowIsResized();
    void memoSnapsShutAtThirtyPixels_data();
    void memoSnapsShutAtThirtyPixels();
    void boardPanelNeverGoesBelowThirtyPixels();
    void theSmallestWindowLeavesBothSidesThirtyPixels();
    void wheelChangesOnlyAFocusedSetting_data();
    void wheelChangesOnlyAFocusedSetting();

private:
    std::unique_ptr<ActiveWindow> f;
};

void FocusAndLayoutTest::init()
{
    f = std::make_unique<ActiveWindow>();
    QVERIFY(f->activate());
    // The window still has a layout pending once active: the sizes a test
    // reads before a drag are those of the layout the drag moves.
    WindowFixture::settleLayout();
}

void FocusAndLayoutTest::cleanup()
{
    f.reset();
}

void FocusAndLayoutTest::tabWalksTheFormsOrder_data()
{
    QTest::addColumn<bool>("backwards");
    QTest::newRow("Tab") << false;
    QTest::newRow("Shift+Tab") << true;
}

// One cycle through every focusable control, from the start focus back to it.
void FocusAndLayoutTest::tabWalksTheFormsOrder()
{
    QFETCH(bool, backwards);

    QStringList expected = TabOrder;
    if (backwards)
        std::reverse(expected.begin() + 1, expected.end());
    expected.append(TabOrder.first());

    QStringList walked = {f->focusedName()};
    for (int i = 0; i < TabOrder.size(); ++i) {
        if (backwards)
            QTest::keyClick(f->native(), Qt::Key_Backtab, Qt::ShiftModifier);
        else
            QTest::keyClick(f->native(), Qt::Key_Tab);
        walked.append(f->focusedName());
    }
    QCOMPARE(walked, expected);
}

void FocusAndLayoutTest::startFocusIsOnTheOceanTab()
{
    QCOMPARE(QApplication::focusWidget(), f->oceanTab());
}

void FocusAndLayoutTest::keysAtLaunchChangeNoSetting_data()
{
    QTest::addColumn<QString>("keys");
    QTest::newRow("Up") << QStringLiteral("Up");
    QTest::newRow("Down") << QStringLiteral("Down");
    QTest::newRow("Page Up") << QStringLiteral("PgUp");
    QTest::newRow("digits") << QStringLiteral("2, 5");
    QTest::newRow("Space") << QStringLiteral("Space");
}

void FocusAndLayoutTest::keysAtLaunchChangeNoSetting()
{
    QFETCH(QString, keys);

    QTest::keySequence(f->native(), QKeySequence(keys));

    QCOMPARE(f->spin("spnRows")->value(), 10);
    QCOMPARE(f->spin("spnRows")->text(), QStringLiteral("10"));
    QCOMPARE(f->spin("spnColumns")->value(), 10);
    QCOMPARE(f->spin("spnBoats")->value(), 5);
    QCOMPARE(f->grid()->rowCount(), 10);
    QVERIFY(!f->check("chkCheats")->isChecked());
    QVERIFY(f->check("chkSound")->isChecked());
    QCOMPARE(f->label("lblShotsTaken"), QStringLiteral("0"));
}

// Tab from the start focus reaches the board with no cell selected: the
// first arrow key shows where the keys start, the next one shoots.
void FocusAndLayoutTest::firstKeyAfterTabIntoTheBoardAimsWithoutAShot()
{
    QTest::keyClick(f->native(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f->grid());
    QCOMPARE(f->grid()->selection(), DrawGrid::NoCell);

    QTest::keyClick(f->native(), Qt::Key_Down);
    QCOMPARE(f->grid()->selection(), QPoint(0, 0));
    QCOMPARE(f->label("lblShotsTaken"), QStringLiteral("0"));
    QVERIFY(f->memoLines().isEmpty());
    QVERIFY(f->player.played.isEmpty());
    QVERIFY(!f->isShotAt({0, 0}));

    QTest::keyClick(f->native(), Qt::Key_Right);
    QCOMPARE(f->grid()->selection(), QPoint(1, 0));
    QCOMPARE(f->label("lblShotsTaken"), QStringLiteral("1"));
    QVERIFY(f->isShotAt({1, 0}));
}

void FocusAndLayoutTest::memoKeepsItsHeightWhenTheWindowIsResized_data()
{
    QTest::addColumn<int>("memo");
    QTest::newRow("memo of 39 pixels") << 39;
    QTest::newRow("memo of 199 pixels") << 199;
}

void FocusAndLayoutTest::memoKeepsItsHeightWhenTheWindowIsResized()
{
    QFETCH(int, memo);
    f->dragMemoTo(memo);
    QCOMPARE(f->memoHeight(), memo);

    for (const QSize size : {QSize(560, 860), QSize(560, 400), QSize(700, 500), QSize(560, 660)}) {
        QVERIFY(f->resizeTo(size));
        const QString where = QStringLiteral("at %1 x %2").arg(size.width()).arg(size.height());
        QVERIFY2(f->memoHeight() == memo,
                 qPrintable(where + QStringLiteral(": memo %1").arg(f->memoHeight())));
        // The board panel takes the rest, and the grid is laid out for it.
        QVERIFY2(f->boardHeight() == f->splitter()->height() - f->splitter()->handleWidth() - memo,
                 qPrintable(where));
        QVERIFY2(f->grid()->defaultRowHeight() == f->grid()->height() / 10, qPrintable(where));
    }
}

void FocusAndLayoutTest::memoSnapsShutAtThirtyPixels_data()
{
    QTest::addColumn<int>("from"); // the memo's height before the drag; 0 closed
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("left"); // what the memo keeps
    QTest::newRow("opened to 31") << 0 << 31 << 31;
    QTest::newRow("opened to 30") << 0 << 30 << 0;
    QTest::newRow("opened to 10") << 0 << 10 << 0;
    QTest::newRow("closed down to 31") << 120 << 31 << 31;
    QTest::newRow("closed down to 30") << 120 << 30 << 0;
    QTest::newRow("closed down to 29") << 120 << 29 << 0;
    QTest::newRow("closed down to 1") << 120 << 1 << 0;
    QTest::newRow("opened to 150") << 0 << 150 << 150;
    QTest::newRow("closed from 150 down to 25") << 150 << 25 << 0;
}

void FocusAndLayoutTest::memoSnapsShutAtThirtyPixels()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, left);
    const int closedRowHeight = f->grid()->defaultRowHeight();
    if (from > 0)
        f->dragMemoTo(from);
    QCOMPARE(f->memoHeight(), from);
    const int total = f->memoHeight() + f->boardHeight();

    f->dragMemoTo(to);

    QCOMPARE(f->memoHeight(), left);
    QCOMPARE(f->boardHeight(), total - left);
    QCOMPARE(f->grid()->defaultRowHeight(), f->grid()->height() / 10);
    // The cells give the memo its room and take it back once it closes.
    if (left > 0)
        QVERIFY(f->grid()->defaultRowHeight() < closedRowHeight);
    else
        QCOMPARE(f->grid()->defaultRowHeight(), closedRowHeight);
}

void FocusAndLayoutTest::boardPanelNeverGoesBelowThirtyPixels()
{
    const int total = f->memoHeight() + f->boardHeight();

    // As far up as the handle goes, and beyond the top of the window.
    for (int memo : {total, total + 200}) {
        f->dragMemoTo(memo);
        QVERIFY2(f->boardHeight() >= 30, qPrintable(QString::number(f->boardHeight())));
        QVERIFY(f->child<QWidget>("pnlWaterBottom")->isVisible());
        QCOMPARE(f->memoHeight() + f->boardHeight(), total);
    }

    // Down again, the board grows back and can be shot.
    f->dragMemoTo(100);
    QCOMPARE(f->memoHeight(), 100);
    QVERIFY(f->grid()->defaultRowHeight() > 0);
    f->clickCell({2, 2});
    QCOMPARE(f->label("lblShotsTaken"), QStringLiteral("1"));
}

// Squeezed by the window rather than dragged, an open memo stays open and
// readable, and the board stays.
void FocusAndLayoutTest::theSmallestWindowLeavesBothSidesThirtyPixels()
{
    f->dragMemoTo(100);

    f->window.resize(560, 100);
    QVERIFY(QTest::qWaitFor([&] { return f->window.height() < 300; }));

    QVERIFY2(f->memoHeight() >= 30, qPrintable(QString::number(f->memoHeight())));
    QVERIFY2(f->boardHeight() >= 30, qPrintable(QString::number(f->boardHeight())));
}

void FocusAndLayoutTest::wheelChangesOnlyAFocusedSetting_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<int>("value");
    QTest::newRow("Rows, unfocused") << "spnRows" << false << 10;
    QTest::newRow("Rows, focused") << "spnRows" << true << 11;
    QTest::newRow("Columns, unfocused") << "spnColumns" << false << 10;
    QTest::newRow("Columns, focused") << "spnColumns" << true << 11;
    QTest::newRow("Boats, unfocused") << "spnBoats" << false << 5;
    QTest::newRow("Boats, focused") << "spnBoats" << true << 6;
}

void FocusAndLayoutTest::wheelChangesOnlyAFocusedSetting()
{
    QFETCH(QString, box);
    QFETCH(bool, focused);
    QFETCH(int, value);
    QSpinBox *setting = f->spin(box.toLatin1().constData());
    if (focused)
        setting->setFocus(Qt::TabFocusReason);
    QWidget *focusBefore = QApplication::focusWidget();

    TestSupport::turnWheelOver(setting);

    QCOMPARE(setting->value(), value);
    QCOMPARE(QApplication::focusWidget(), focusBefore);
    const int rows = f->spin("spnRows")->value();
    const int columns = f->spin("spnColumns")->value();
    QCOMPARE(QSize(f->grid()->columnCount(), f->grid()->rowCount()), QSize(columns, rows));

    // The keys still step a focused box.
    setting->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f->native(), Qt::Key_Up);
    QCOMPARE(setting->value(), value + 1);
    QTest::keyClick(f->native(), Qt::Key_Down);
    QCOMPARE(setting->value(), value);
}

SKERROW_WINDOW_TEST_MAIN(FocusAndLayoutTest)

#include "tst_focusandlayout.moc"
