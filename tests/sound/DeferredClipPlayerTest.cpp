// The program's player loads the audio module late, and stays silent and
// harmless without it.
#include "DeferredClipPlayer.h"

#include <QExposeEvent>
#include <QGuiApplication>
#include <QShowEvent>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

const QString builtModule = QStringLiteral(SKERROW_AUDIO_MODULE);

TEST(DeferredClipPlayer, LoadsTheModuleOnlyOnceTheWindowIsShown)
{
    DeferredClipPlayer player(builtModule);
    QWindow window;
    player.loadAfterExposed(&window);
    QCoreApplication::processEvents();
    EXPECT_FALSE(player.isLoaded());

    window.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return player.isLoaded(); }));
}

// Show comes before the window is on the screen: loading the module then
// would hold the first picture back. Only the first expose loads it.
TEST(DeferredClipPlayer, WaitsForTheExposeNotTheShow)
{
    DeferredClipPlayer player(builtModule);
    QWindow window;
    player.loadAfterExposed(&window);

    QShowEvent show;
    QCoreApplication::sendEvent(&window, &show);
    QCoreApplication::processEvents();
    EXPECT_FALSE(player.isLoaded());

    QExposeEvent expose(QRegion(0, 0, 10, 10));
    QCoreApplication::sendEvent(&window, &expose);
    EXPECT_TRUE(QTest::qWaitFor([&] { return player.isLoaded(); }));
}

TEST(DeferredClipPlayer, FirstClipLoadsTheModuleIfTheWindowHasNotYetShown)
{
    DeferredClipPlayer player(builtModule);
    player.play("HIT1");
    EXPECT_TRUE(player.isLoaded());
    player.play("MISS2");
}

int warnings = 0;

void countWarnings(QtMsgType type, const QMessageLogContext &, const QString &)
{
    if (type == QtWarningMsg)
        ++warnings;
}

// The missing module is tried once and told once, not at every shot.
TEST(DeferredClipPlayer, WithoutTheModuleEveryClipIsSilentAndHarmless)
{
    warnings = 0;
    const QtMessageHandler previous = qInstallMessageHandler(countWarnings);
    DeferredClipPlayer player(QStringLiteral("/nonexistent/skerrow-audio.so"));
    for (const char *clip : {"HIT1", "HIT2", "MISS1", "MISS2", "NOSUCHCLIP", "HIT1"})
        player.play(clip);
    qInstallMessageHandler(previous);
    EXPECT_FALSE(player.isLoaded());
    EXPECT_EQ(warnings, 1);
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
