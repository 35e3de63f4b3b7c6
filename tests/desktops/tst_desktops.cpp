// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The built game on the desktops players have: under a window manager, on
// Wayland, in a dark theme. Each check starts the game on the private
// desktop it is run on (tests/support/private-desktop), never the user's
// own, and measures the real window. SKERROW_GAME_SCALE_FACTOR, when set,
// is the game's QT_SCALE_FACTOR, as a scaled desktop sets it.
#include "ReadOutContrast.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QtMath>

#include <cmath>
#include <optional>

namespace {

constexpr QSize WindowSize(560, 660);
// The panel weston's desktop shell puts at the top of its output.
constexpr int WestonPanelHeight = 32;
constexpr int StartTimeoutMilliseconds = 60000;
constexpr int PollMilliseconds = 100;
// The window counts as settled once nothing about it changed for this long.
constexpr int SteadyMilliseconds = 1000;

std::optional<QString> output(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(StartTimeoutMilliseconds) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

// The whole numbers in a text, in order.
QList<int> numbers(const QString &text)
{
    QList<int> found;
    QRegularExpressionMatchIterator match = QRegularExpression(QStringLiteral("-?\\d+")).globalMatch(text);
    while (match.hasNext())
        found.append(match.next().captured().toInt());
    return found;
}

// The numbers a property shows: `xprop -notype NAME` of a window or the root.
QList<int> propertyNumbers(const QStringList &where, const char *name)
{
    const std::optional<QString> text =
        output(QStringLiteral("xprop"), where + QStringList{QStringLiteral("-notype"), QLatin1String(name)});
    if (!text || !text->contains(QLatin1Char('=')))
        return {};
    return numbers(text->section(QLatin1Char('='), 1));
}

// The client area of a window, in root coordinates.
QRect clientRect(const QString &window)
{
    const std::optional<QString> text = output(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
    if (!text)
        return {};
    const auto value = [&](const char *key) {
        const QRegularExpression line(QLatin1String(key) + QStringLiteral(":\\s*(-?\\d+)"));
        return line.match(*text).captured(1).toInt();
    };
    return {value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"), value("Height")};
}

qreal gameScale()
{
    const QByteArray scale = qgetenv("SKERROW_GAME_SCALE_FACTOR");
    return scale.isEmpty() ? 1.0 : scale.toDouble();
}

// The window's own size in device pixels, as Qt rounds it at a scale.
QSize scaled(QSize size, qreal scale)
{
    return {qRound(size.width() * scale), qRound(size.height() * scale)};
}

// The game, running for as long as one check lasts.
class Game
{
public:
    explicit Game(const QProcessEnvironment &extra = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(extra);
        if (gameScale() != 1)
            environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(gameScale()));
        process.setProcessEnvironment(environment);
    }
    ~Game()
    {
        process.kill();
        process.waitForFinished();
    }

    bool start(const QString &errorFile = {})
    {
        if (!errorFile.isEmpty())
            process.setStandardErrorFile(errorFile);
        process.start(QStringLiteral(SKERROW_PROGRAM), {});
        return process.waitForStarted(StartTimeoutMilliseconds);
    }

    // The game's one X window, once it shows; empty if it never does.
    QString waitForWindow() const
    {
        const std::optional<QString> found =
            output(QStringLiteral("xdotool"),
                   {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                    QStringLiteral("--pid"), QString::number(process.processId())});
        return found ? found->section(QLatin1Char('\n'), 0, 0) : QString();
    }

private:
    QProcess process;
};

// What the window manager made of the window: its client area and frame.
struct Framed {
    QRect client;
    QMargins frame;
    bool operator==(const Framed &other) const { return client == other.client && frame == other.frame; }
    QRect outer() const { return client.marginsAdded(frame); }
};

Framed framedNow(const QString &window)
{
    const QList<int> extents = propertyNumbers({QStringLiteral("-id"), window}, "_NET_FRAME_EXTENTS");
    if (extents.size() != 4)
        return {};
    return {clientRect(window), QMargins(extents[0], extents[2], extents[1], extents[3])};
}

// Polls until the window's place and frame stayed the same for a while.
std::optional<Framed> waitUntilSettled(const QString &window)
{
    QElapsedTimer waited;
    waited.start();
    Framed last;
    int steadyPolls = 0;
    while (waited.elapsed() < StartTimeoutMilliseconds) {
        const Framed now = framedNow(window);
        steadyPolls = now == last && !now.frame.isNull() ? steadyPolls + 1 : 0;
        if (steadyPolls * PollMilliseconds >= SteadyMilliseconds)
            return now;
        last = now;
        QTest::qWait(PollMilliseconds);
    }
    return std::nullopt;
}

// The game's window, shown and settled in the frame the window manager gave it.
struct SettledWindow {
    QString window; ///< its X id, as xdotool and xprop take it
    Framed framed;
};

// Starts the game and waits until its window shows and settles in a frame;
// nothing, and in `failure` what went wrong, when it does not.
std::optional<SettledWindow> startSettled(Game &game, const char **failure)
{
    if (!game.start()) {
        *failure = "the game did not start";
        return std::nullopt;
    }
    const QString window = game.waitForWindow();
    if (window.isEmpty()) {
        *failure = "the game's window did not show";
        return std::nullopt;
    }
    const std::optional<Framed> framed = waitUntilSettled(window);
    if (!framed) {
        *failure = "the window never settled in a frame";
        return std::nullopt;
    }
    return SettledWindow{window, *framed};
}

// The last value a Wayland request or event carried in the client's log.
QList<int> lastInLog(const QString &log, const char *message)
{
    const QRegularExpression call(QLatin1String(message) + QStringLiteral("\\(([^)]*)\\)"));
    QList<int> last;
    QRegularExpressionMatchIterator match = call.globalMatch(log);
    while (match.hasNext())
        last = numbers(match.next().captured(1));
    return last;
}

QString readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

// Runs the game on Wayland with the client's side of the protocol logged
// until the window geometry it sets stayed the same for a while; the log
// then, nothing when the game did not start.
std::optional<QString> waylandLogOnceSettled()
{
    QTemporaryDir folder;
    const QString log = folder.filePath(QStringLiteral("wayland.log"));
    QProcessEnvironment debug;
    debug.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    Game game(debug);
    if (!game.start(log))
        return std::nullopt;

    QList<int> window;
    QElapsedTimer waited;
    waited.start();
    int steadyPolls = 0;
    while (waited.elapsed() < StartTimeoutMilliseconds
           && steadyPolls * PollMilliseconds < SteadyMilliseconds) {
        QTest::qWait(PollMilliseconds);
        const QList<int> now = lastInLog(readAll(log), "set_window_geometry");
        steadyPolls = !now.isEmpty() && now == window ? steadyPolls + 1 : 0;
        window = now;
    }
    return readAll(log);
}

// The desktop entry's name without its .desktop: what a Wayland window is
// to name as its app id, and what a dock ties the window to.
QString desktopEntryId()
{
    return QStringLiteral(SKERROW_DESKTOP_ENTRY)
        .section(QLatin1Char('/'), -1)
        .section(QLatin1Char('.'), 0, -2);
}

// The most frequent colour in part of a picture.
QRgb commonestColour(const QImage &picture, QRect area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[picture.pixel(x, y)];
    }
    QRgb commonest = 0;
    int most = 0;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count) {
        if (count.value() > most) {
            most = count.value();
            commonest = count.key();
        }
    }
    return commonest;
}

} // namespace

class DesktopsTest : public QObject
{
    Q_OBJECT

private slots:
    void frameLiesInTheWorkArea();
    void restoredWindowStaysWhereThePlayerLeftIt();
    void windowClassIsTheMenuEntrys();
    void windowFitsTheWaylandOutput();
    void waylandAppIdIsTheMenuEntrys();
    void readOutIsReadableInTheLightPalette();
    void readOutIsReadableInAdwaitaDark();

private:
    void checkReadOut(const QProcessEnvironment &theme, bool dark);
};

// The whole frame, title bar included, lies in the work area the window
// manager announces; the window keeps its own size where that fits.
void DesktopsTest::frameLiesInTheWorkArea()
{
    Game game;
    const char *failure = "";
    const std::optional<SettledWindow> opened = startSettled(game, &failure);
    QVERIFY2(opened, failure);
    const Framed &framed = opened->framed;
    const QList<int> area = propertyNumbers({QStringLiteral("-root")}, "_NET_WORKAREA");
    QVERIFY(area.size() >= 4);
    const QRect workArea(area[0], area[1], area[2], area[3]);
    qInfo() << "work area" << workArea << "frame" << framed.outer() << "client" << framed.client << "scale"
            << gameScale();

    QVERIFY2(workArea.contains(framed.outer()), "part of the window's frame is outside the work area");
    const QSize wanted = scaled(WindowSize, gameScale());
    // At a fractional scale the window keeps a logical pixel free on each
    // side, as whole logical pixels cannot say where the device pixels end.
    const int rounding = gameScale() == std::floor(gameScale()) ? 0 : qCeil(2 * gameScale());
    const QSize wantedFramed = wanted.grownBy(framed.frame) + QSize(rounding, rounding);
    if (wantedFramed.width() <= workArea.width() && wantedFramed.height() <= workArea.height())
        QCOMPARE(framed.client.size(), wanted);
}

// The window is placed once more as the window manager first frames it, and
// never again: restored from minimised, a window the player moved and made
// smaller stays as the player left it, not back in the middle at its own
// size.
void DesktopsTest::restoredWindowStaysWhereThePlayerLeftIt()
{
    Game game;
    const char *failure = "";
    const std::optional<SettledWindow> settled = startSettled(game, &failure);
    QVERIFY2(settled, failure);
    const QString &window = settled->window;
    const Framed &opened = settled->framed;
    const QString xdotool = QStringLiteral("xdotool");
    const QSize smaller = opened.client.size() - QSize(60, 60);
    QVERIFY(output(xdotool,
                   {QStringLiteral("windowsize"), QStringLiteral("--sync"), window,
                    QString::number(smaller.width()), QString::number(smaller.height())}));
    QVERIFY(output(xdotool,
                   {QStringLiteral("windowmove"), QStringLiteral("--sync"), window, QStringLiteral("20"),
                    QStringLiteral("20")}));
    // Made smaller, the window is exposed again already: one placed anew at
    // every exposure snaps back here.
    const std::optional<Framed> left = waitUntilSettled(window);
    QVERIFY2(left, "the moved window never settled");
    QCOMPARE(left->client.size(), smaller);
    QVERIFY(left->client.topLeft() != opened.client.topLeft());

    QVERIFY(output(xdotool, {QStringLiteral("windowminimize"), QStringLiteral("--sync"), window}));
    QVERIFY(output(xdotool, {QStringLiteral("windowactivate"), QStringLiteral("--sync"), window}));
    const std::optional<Framed> restored = waitUntilSettled(window);
    QVERIFY2(restored, "the restored window never settled");
    qInfo() << "opened" << opened.client << "left" << left->client << "restored" << restored->client;
    QCOMPARE(restored->client, left->client);
}

// A desktop ties a running window to its menu entry by the window's class.
void DesktopsTest::windowClassIsTheMenuEntrys()
{
    const QSettings entry(QStringLiteral(SKERROW_DESKTOP_ENTRY), QSettings::IniFormat);
    const QString startupClass = entry.value(QStringLiteral("Desktop Entry/StartupWMClass")).toString();
    QVERIFY2(!startupClass.isEmpty(), "the desktop entry names no window class");

    Game game;
    QVERIFY(game.start());
    const QString window = game.waitForWindow();
    QVERIFY(!window.isEmpty());
    const std::optional<QString> wmClass =
        output(QStringLiteral("xprop"),
               {QStringLiteral("-id"), window, QStringLiteral("-notype"), QStringLiteral("WM_CLASS")});
    QVERIFY(wmClass);
    // WM_CLASS = "instance", "class"
    const QStringList names = wmClass->section(QLatin1Char('='), 1).split(QLatin1Char('"'));
    QVERIFY(names.size() >= 4);
    QCOMPARE(names[3], startupClass);
}

// Qt cannot see the compositor's panel: the window, its title bar included,
// is at most as large as the output less weston's panel.
void DesktopsTest::windowFitsTheWaylandOutput()
{
    const std::optional<QString> log = waylandLogOnceSettled();
    QVERIFY2(log, "the game did not start");
    const QString &text = *log;
    const QList<int> window = lastInLog(text, "set_window_geometry");
    // An object in the log: wl_output@12 with libwayland 1.21 (Debian 12),
    // wl_output#12 with 1.23 (Debian 13).
    const QList<int> mode = lastInLog(text, "wl_output[@#]\\d+\\.mode");
    const QList<int> scale = lastInLog(text, "wl_output[@#]\\d+\\.scale");
    QVERIFY2(window.size() == 4, "the game set no window geometry");
    QVERIFY(mode.size() == 4 && scale.size() == 1 && scale[0] > 0);
    const QSize output(mode[1] / scale[0], mode[2] / scale[0]);
    const QSize windowSize(window[2], window[3]);
    qInfo() << "output" << output << "window with its title bar" << windowSize;

    QVERIFY2(windowSize.width() <= output.width()
                 && windowSize.height() <= output.height() - WestonPanelHeight,
             "the window does not fit beside the panel");
    if (WindowSize.height() * 2 <= output.height())
        QVERIFY2(windowSize.width() >= WindowSize.width() && windowSize.height() >= WindowSize.height(),
                 "the window shrank on an output that holds it");
}

// A Wayland desktop ties a window to its menu entry, and so its icon, by the
// app id the window names: the desktop entry's name.
void DesktopsTest::waylandAppIdIsTheMenuEntrys()
{
    const std::optional<QString> log = waylandLogOnceSettled();
    QVERIFY2(log, "the game did not start");
    const QString &text = *log;
    // xdg_toplevel@25.set_app_id("org.orlet.Skerrow"), with # for @ from
    // libwayland 1.23 on.
    const QRegularExpression setAppId(QStringLiteral("xdg_toplevel[@#]\\d+\\.set_app_id\\(\"([^\"]*)\"\\)"));
    QString appId;
    QRegularExpressionMatchIterator match = setAppId.globalMatch(text);
    while (match.hasNext())
        appId = match.next().captured(1);
    QVERIFY2(!appId.isEmpty(), "the window set no app id");
    QCOMPARE(appId, desktopEntryId());
}

void DesktopsTest::readOutIsReadableInTheLightPalette()
{
    checkReadOut({}, false);
}

void DesktopsTest::readOutIsReadableInAdwaitaDark()
{
    QProcessEnvironment theme;
    theme.insert(QStringLiteral("QT_QPA_PLATFORMTHEME"), QStringLiteral("gtk3"));
    theme.insert(QStringLiteral("GTK_THEME"), QStringLiteral("Adwaita:dark"));
    checkReadOut(theme, true);
}

// Every word on the silver strip stands out from it as WCAG asks of text,
// measured in a screenshot of the real window.
void DesktopsTest::checkReadOut(const QProcessEnvironment &theme, bool dark)
{
    Game game(theme);
    QVERIFY(game.start());
    const QString window = game.waitForWindow();
    QVERIFY(!window.isEmpty());
    QTest::qWait(SteadyMilliseconds);
    const QRect client = clientRect(window);
    const QImage picture = QGuiApplication::primaryScreen()
                               ->grabWindow(0, client.x(), client.y(), client.width(), client.height())
                               .toImage()
                               .convertToFormat(QImage::Format_RGB32);
    QVERIFY(!picture.isNull());

    // The tool bar's background, at the top of the window, is the palette's.
    const QRgb background = commonestColour(picture, QRect(0, 0, picture.width(), picture.height() / 20));
    qInfo() << "window background" << QColor(background).name();
    QCOMPARE(ReadOutContrast::luminance(background) < 0.2, dark);

    const QRect strip = ReadOutContrast::findStrip(picture);
    QVERIFY2(strip.height() >= 20, "no silver strip in the window");
    const QList<double> words = ReadOutContrast::wordContrasts(picture, strip);
    qInfo() << "strip" << strip << "contrast of each word" << words;
    // "Row:", "Column:", "Shots:", its count, "Boats", "remaining:", its count.
    QVERIFY(words.size() >= 7);
    for (double word : words)
        QVERIFY2(word >= ReadOutContrast::Readable, qPrintable(QStringLiteral("contrast %1:1").arg(word)));
}

QTEST_MAIN(DesktopsTest)

#include "tst_desktops.moc"
