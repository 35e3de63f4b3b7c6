// The program's player loads the audio plugin late, and stays silent and
// harmless without it or with a file that is no clip player plugin.
#include "ui/DeferredClipPlayer.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

const QString builtPlugin = QStringLiteral(SKERROW_AUDIO_PLUGIN);

TEST(DeferredClipPlayer, LoadsThePluginOnlyOnceTheWindowIsShown)
{
    DeferredClipPlayer player(builtPlugin);
    QWindow window;
    player.loadAfterExposed(&window);
    QCoreApplication::processEvents();
    EXPECT_FALSE(player.isLoaded());

    window.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return player.isLoaded(); }));
}

TEST(DeferredClipPlayer, FirstClipLoadsThePluginIfTheWindowHasNotYetShown)
{
    DeferredClipPlayer player(builtPlugin);
    player.play("HIT1");
    EXPECT_TRUE(player.isLoaded());
    player.play("MISS2");
}

// No file, a library that is no Qt plugin (one that exports a plain
// function, as the player once was), and a Qt plugin of another kind.
struct NotAClipPlayer {
    const char *name;
    QString (*path)();
};

void PrintTo(const NotAClipPlayer &file, std::ostream *out)
{
    *out << file.name;
}

class WithoutAClipPlayerPlugin : public testing::TestWithParam<NotAClipPlayer>
{
};

TEST_P(WithoutAClipPlayerPlugin, EveryClipIsSilentAndHarmless)
{
    DeferredClipPlayer player(GetParam().path());
    for (const char *clip : {"HIT1", "HIT2", "MISS1", "MISS2", "NOSUCHCLIP"})
        player.play(clip);
    EXPECT_FALSE(player.isLoaded());
}

const NotAClipPlayer notAClipPlayer[] = {
    {"NoFile", [] { return QStringLiteral("/nonexistent/skerrow-audio.so"); }},
    {"PlainLibrary", [] { return QStringLiteral(SKERROW_PLAIN_LIBRARY); }},
    {"OtherPlugin",
     [] { return QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms/libqoffscreen.so"); }},
};

INSTANTIATE_TEST_SUITE_P(DeferredClipPlayer, WithoutAClipPlayerPlugin, testing::ValuesIn(notAClipPlayer),
                         [](const testing::TestParamInfo<NotAClipPlayer> &info) { return info.param.name; });

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
