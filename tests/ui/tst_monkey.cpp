// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Thousands of random player actions on the real window, with the game
// checked after every one. SKERROW_MONKEY_SEED replays a run; without it
// every run plays a new stream.
#include "Monkey.h"
#include "support/WindowFixture.h"

#include <QElapsedTimer>

#include <chrono>

namespace {

constexpr int ActionCount = 20000;

std::uint64_t seedForThisRun()
{
    bool given = false;
    const qulonglong seed = qEnvironmentVariable("SKERROW_MONKEY_SEED").toULongLong(&given);
    if (given)
        return seed;
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())
        % 1000000000;
}

} // namespace

class MonkeyTest : public QObject
{
    Q_OBJECT

private slots:
    void randomActionsKeepTheGameWhole();
};

void MonkeyTest::randomActionsKeepTheGameWhole()
{
    const std::uint64_t seed = seedForThisRun();
    qInfo("monkey seed %llu (replay with SKERROW_MONKEY_SEED=%llu)", static_cast<unsigned long long>(seed),
          static_cast<unsigned long long>(seed));
    WindowFixture f;
    QVERIFY(f.exposed);
    Monkey monkey(f, seed);

    QElapsedTimer clock;
    clock.start();
    const QString fault = monkey.run(ActionCount);
    qInfo("monkey: %s in %.1f s", qPrintable(monkey.summary()), clock.elapsed() / 1000.0);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

SKERROW_WINDOW_TEST_MAIN(MonkeyTest)

#include "tst_monkey.moc"
