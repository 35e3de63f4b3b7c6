// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the window opens on the screen of this run (a screen set up for the
// offscreen platform, with a scale factor): centred in the screen's
// available area, at its own size when that fits, otherwise as large as
// fits, with nothing off the screen; a window the player moved stays where
// it was put, unless taken to a screen that cannot hold it.
// SKERROW_SCREEN_TOO_SMALL says which case the run's screen makes.
#include "support/WindowFixture.h"

#include <QScreen>
#include <QToolBar>

namespace {

constexpr QSize WindowSize(560, 660);

QString describe(QRect rect)
{
    QString text;
    QDebug(&text) << rect;
    return text;
}

} // namespace

class WindowPlacerTest : public QObject
{
    Q_OBJECT

private slots:
    void windowFitsTheScreen();
    void windowMapsWhereItIsPlacedNotAtTheFormsGeometry();
    void windowThePlayerPlacedStaysWhenExposedAgain();
    void windowTakenToAScreenThatHoldsItStaysWhereThePlayerPutIt();
    void windowTakenToAScreenThatCannotHoldItFitsThere();
};

void WindowPlacerTest::windowFitsTheScreen()
{
    const bool tooSmall = qEnvironmentVariableIntValue("SKERROW_SCREEN_TOO_SMALL") == 1;
    WindowFixture f;
    QVERIFY(f.exposed);
    const QRect available = f.window.screen()->availableGeometry();
    const QRect frame = f.window.frameGeometry();
    const QSize size = f.window.size();
    qInfo() << "available" << available << "window" << f.window.geometry() << "frame" << frame;

    QVERIFY2(available.contains(frame), "part of the window is off the screen");
    QVERIFY(qAbs(frame.center().x() - available.center().x()) <= 1);
    QVERIFY(qAbs(frame.center().y() - available.center().y()) <= 1);
    const QToolBar *tools = f.child<QToolBar>("barMainToolBar");
    QVERIFY(available.contains(QRect(tools->mapToGlobal(QPoint(0, 0)), tools->size())));

    if (!tooSmall) {
        QCOMPARE(size, WindowSize);
        return;
    }
    QVERIFY(size.width() < WindowSize.width() || size.height() < WindowSize.height());
    // As large as fits: each side has the window's own length, or the
    // frame spans the whole of the available area that way.
    QVERIFY(size.width() == WindowSize.width() || frame.width() == available.width());
    QVERIFY(size.height() == WindowSize.height() || frame.height() == available.height());
    QVERIFY(size.width() <= WindowSize.width() && size.height() <= WindowSize.height());
}

// The window is placed before it is first shown, and so maps where it stays:
// shown unplaced, it would map at the form's geometry where the platform
// puts it, then jump to its place once exposed.
void WindowPlacerTest::windowMapsWhereItIsPlacedNotAtTheFormsGeometry()
{
    RecordingClipPlayer player;
    TfrmMain window(player);
    const QRect beforeShown = window.geometry();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    QCOMPARE(window.geometry(), beforeShown);
}

// The window is placed once more when it is first exposed, framed; from then
// on it is the player's. Exposed again, as when restored from minimised, a
// window the player moved and made smaller must not jump back to the centre
// at its own size: the window must remember that it was placed in its frame.
void WindowPlacerTest::windowThePlayerPlacedStaysWhenExposedAgain()
{
    WindowFixture f;
    QVERIFY(f.exposed);
    const QRect available = f.window.screen()->availableGeometry();
    const QSize smaller = f.window.size() - QSize(40, 40);
    QVERIFY(smaller.width() >= f.window.minimumWidth() && smaller.height() >= f.window.minimumHeight());
    f.window.resize(smaller);
    f.window.move(available.topLeft());
    const QRect placed = f.window.geometry();
    QVERIFY(qAbs(f.window.frameGeometry().center().x() - available.center().x()) > 1);

    f.window.hide();
    QTRY_VERIFY(!f.window.windowHandle()->isExposed());
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QCOMPARE(f.window.geometry(), placed);
}

// A window taken to another screen that holds it stays where the player put
// it, at its size: placed again, it would jump to that screen's centre at its
// own size. The platform tells a window of its new screen once the window
// manager has moved it; here the screen changes under the window as it is.
void WindowPlacerTest::windowTakenToAScreenThatHoldsItStaysWhereThePlayerPutIt()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (screens.size() < 2)
        QSKIP("The screen of this run is the only one");
    WindowFixture f;
    QVERIFY(f.exposed);
    QScreen *other = screens.at(screens.at(0) == f.window.screen() ? 1 : 0);
    const QSize smaller = f.window.minimumSize().expandedTo(QSize(300, 300));
    QVERIFY(smaller.width() + 100 < other->availableGeometry().width()
            && smaller.height() + 100 < other->availableGeometry().height());
    f.window.resize(smaller);
    f.window.move(f.window.screen()->availableGeometry().topLeft() + QPoint(20, 20));
    QTRY_COMPARE(f.window.size(), smaller);
    const QRect put = f.window.geometry();

    f.window.windowHandle()->setScreen(other);
    QTRY_COMPARE(f.window.screen(), other);
    QCoreApplication::processEvents();
    QCOMPARE(f.window.geometry(), put);
}

// A window the player made larger than another screen holds, taken to that
// screen, is placed again there: it must follow the change of its screen,
// or its bottom would lie off that screen.
void WindowPlacerTest::windowTakenToAScreenThatCannotHoldItFitsThere()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (screens.size() < 2)
        QSKIP("The screen of this run is the only one");
    WindowFixture f;
    QVERIFY(f.exposed);
    QScreen *other = screens.at(screens.at(0) == f.window.screen() ? 1 : 0);
    const QRect there = other->availableGeometry();
    f.window.resize(there.width() - 300, there.height() + 100);
    QVERIFY(f.window.screen()->availableGeometry().contains(f.window.frameGeometry()));
    QVERIFY(f.window.frameGeometry().height() > there.height());

    f.window.move(there.topLeft() + QPoint(20, 20));
    QTRY_COMPARE(f.window.screen(), other);
    QTRY_VERIFY2(there.contains(f.window.frameGeometry()), qPrintable(describe(f.window.frameGeometry())));
}

SKERROW_WINDOW_TEST_MAIN(WindowPlacerTest)

#include "tst_windowplacer.moc"
