// The program's player loads the audio module late, and stays silent and
// harmless without it.
#include "DeferredClipPlayer.h"

#include <QGuiApplication>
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

TEST(DeferredClipPlayer, FirstClipLoadsTheModuleIfTheWindowHasNotYetShown)
{
    DeferredClipPlayer player(builtModule);
    player.play("HIT1");
    EXPECT_TRUE(player.isLoaded());
    player.play("MISS2");
}

TEST(DeferredClipPlayer, WithoutTheModuleEveryClipIsSilentAndHarmless)
{
    DeferredClipPlayer player(QStringLiteral("/nonexistent/skerrow-audio.so"));
    for (const char *clip : {"HIT1", "HIT2", "MISS1", "MISS2", "NOSUCHCLIP"})
        player.play(clip);
    EXPECT_FALSE(player.isLoaded());
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
