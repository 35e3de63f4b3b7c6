// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The wheel guard alone: a spin box beside a line edit in a window that
// notes the wheel events that reach it.
#include "support/TurnWheel.h"
#include "widgets/WheelNeedsFocus.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QWheelEvent>

namespace {

/// A window that counts the wheel events passed on to it.
class Window : public QWidget
{
public:
    // Stays 0 when the spin box takes the wheel, since Qt hands a wheel event on to the parent
    // only while no widget has accepted it.
    int wheels = 0;

protected:
    void wheelEvent(QWheelEvent *event) override
    {
        ++wheels;
        event->accept();
    }
};

} // namespace

class TestWheelNeedsFocus : public QObject
{
    Q_OBJECT

private slots:
    void wheelReachesOnlyAFocusedBox_data();
    void wheelReachesOnlyAFocusedBox();
};

void TestWheelNeedsFocus::wheelReachesOnlyAFocusedBox_data()
{
    QTest::addColumn<bool>("guarded");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("passedOn");
    QTest::newRow("guarded, unfocused: passes on") << true << false << 5 << 1;
    QTest::newRow("guarded, focused: turns the box") << true << true << 6 << 0;
    // Without the filter the box steps from 5 to 6 even though the line edit has the focus, so the
    // 5 in the first row is the filter's doing.
    QTest::newRow("unguarded, unfocused: turns the box") << false << false << 6 << 0;
}

void TestWheelNeedsFocus::wheelReachesOnlyAFocusedBox()
{
    QFETCH(bool, guarded);
    QFETCH(bool, focused);
    QFETCH(int, value);
    QFETCH(int, passedOn);
    Window window;
    auto *layout = new QHBoxLayout(&window);
    auto *elsewhere = new QLineEdit;
    auto *box = new QSpinBox;
    // The layout makes the window the parent of both widgets, which then deletes them.
    layout->addWidget(elsewhere);
    layout->addWidget(box);
    box->setValue(5);
    // A spin box starts with Qt::WheelFocus, under which the wheel itself gives it the focus;
    // StrongFocus leaves only Tab and click, so an unfocused row stays unfocused.
    box->setFocusPolicy(Qt::StrongFocus);
    WheelNeedsFocus wheelNeedsFocus;
    if (guarded)
        box->installEventFilter(&wheelNeedsFocus);
    window.show();
    window.activateWindow();
    // QApplication::focusWidget() answers only for the active window, so the focus is set and
    // noted after this wait.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    (focused ? static_cast<QWidget *>(box) : elsewhere)->setFocus();
    QWidget *focusBefore = QApplication::focusWidget();

    QVERIFY(TestSupport::turnWheelOver(box));

    QCOMPARE(box->value(), value);
    QCOMPARE(window.wheels, passedOn);
    QCOMPARE(QApplication::focusWidget(), focusBefore);
}

QTEST_MAIN(TestWheelNeedsFocus)
#include "tst_wheelneedsfocus.moc"
