// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's player loads the audio plugin late, and stays silent and
// harmless without it or with a file that is no clip player plugin.
#include "ui/DeferredClipPlayer.h"

#include <QExposeEvent>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QShowEvent>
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

// Show comes before the window is on the screen: loading the plugin then
// would hold the first picture back. Only the first expose loads it.
TEST(DeferredClipPlayer, WaitsForTheExposeNotTheShow)
{
    DeferredClipPlayer player(builtPlugin);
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

TEST(DeferredClipPlayer, FirstClipLoadsThePluginIfTheWindowHasNotYetShown)
{
    DeferredClipPlayer player(builtPlugin);
    player.play("HIT1");
    EXPECT_TRUE(player.isLoaded());
    player.play("MISS2");
}

// No file, a library that is no Qt plugin (one that exports a plain
// function, as the player once was), and a Qt plugin of another kind; and
// the reason the warning gives, Qt's own for a file it cannot load as a
// plugin when none is written here.
struct NotAClipPlayer {
    const char *name;
    QString (*path)();
    const char *reason = nullptr;
};

void PrintTo(const NotAClipPlayer &file, std::ostream *out)
{
    *out << file.name;
}

class WithoutAClipPlayerPlugin : public testing::TestWithParam<NotAClipPlayer>
{
};

QStringList warnings;

void recordWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg)
        warnings.append(message);
}

// Why Qt cannot load the file as a plugin, as it says it.
QString whyNotLoaded(const QString &path)
{
    QPluginLoader loader(path);
    loader.load();
    return loader.errorString();
}

// The plugin is tried once and its absence told once, not at every shot.
TEST_P(WithoutAClipPlayerPlugin, EveryClipIsSilentAndHarmless)
{
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordWarnings);
    DeferredClipPlayer player(GetParam().path());
    for (const char *clip : {"HIT1", "HIT2", "MISS1", "MISS2", "NOSUCHCLIP", "HIT1"})
        player.play(clip);
    qInstallMessageHandler(previous);
    EXPECT_FALSE(player.isLoaded());
    EXPECT_EQ(warnings.size(), 1);
}

// The warning says why there is no sound: the file could not be loaded as a
// plugin (Qt's reason), or it was loaded and plays no clips.
TEST_P(WithoutAClipPlayerPlugin, TheNoSoundWarningGivesItsOwnReason)
{
    const QString path = GetParam().path();
    const QString reason = GetParam().reason ? QString::fromLatin1(GetParam().reason) : whyNotLoaded(path);
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordWarnings);
    DeferredClipPlayer player(path);
    player.play("HIT1");
    qInstallMessageHandler(previous);
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_EQ(warnings.front().toStdString(), QStringLiteral("No sound: %1").arg(reason).toStdString());
}

const NotAClipPlayer notAClipPlayer[] = {
    {"NoFile", [] { return QStringLiteral("/nonexistent/skerrow-audio.so"); }},
    {"PlainLibrary", [] { return QStringLiteral(SKERROW_PLAIN_LIBRARY); }},
    {"OtherPlugin",
     [] {
         return QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms/libqoffscreen.so");
     },
     "the plugin plays no clips"},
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
