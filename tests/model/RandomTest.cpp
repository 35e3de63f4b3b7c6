// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/Random.h"

#include "support/RandomSeeds.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace Orlet::Skerrow {
namespace {

constexpr std::uint32_t UpperStart = 521288629;
constexpr std::uint32_t LowerStart = 362436069;

using TestSupport::SeedForNextOutput;

// The first outputs from the start values.
const std::vector<std::uint32_t> StartOutputs = {1168299085, 520487819, 1761612921, 3632618539u, 610669668};

// The generator is program-wide: every test starts from the start values.
class RandomTest : public ::testing::Test
{
protected:
    void SetUp() override { ResetRandomState(); }
};

std::vector<std::uint32_t> NextOutputs(int count)
{
    std::vector<std::uint32_t> outputs;
    for (int i = 0; i < count; ++i)
        outputs.push_back(NextRandom());
    return outputs;
}

TEST_F(RandomTest, StartValuesGiveTheKnownOutputs)
{
    EXPECT_EQ(NextOutputs(5), StartOutputs);
}

TEST_F(RandomTest, FirstCallAdvancesBothStateWords)
{
    NextRandom();
    EXPECT_EQ(CurrentRandomState().upperState, 275137954u);
    EXPECT_EQ(CurrentRandomState().lowerState, 679531597u);
}

TEST_F(RandomTest, SeedingWithZeroesChangesNothing)
{
    SeedRandom(0, 0);
    EXPECT_EQ(NextOutputs(5), StartOutputs);
}

TEST_F(RandomTest, SeedsOneAndTwoGiveTheirKnownOutputs)
{
    SeedRandom(1, 2);
    EXPECT_EQ(NextOutputs(3), (std::vector<std::uint32_t>{1179709806, 3640665506u, 3813623974u}));
}

TEST_F(RandomTest, ANonZeroSeedReplacesItsStateAndZeroKeepsIt)
{
    struct Case {
        std::int32_t upperSeed;
        std::int32_t lowerSeed;
        std::uint32_t upperState;
        std::uint32_t lowerState;
    };
    const Case cases[] = {
        {7, 0, 7, LowerStart},
        {0, 9, UpperStart, 9},
        {7, 9, 7, 9},
        {-1, -2, 0xFFFFFFFFu, 0xFFFFFFFEu}, // the seed's bits become the state
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "SeedRandom(" << c.upperSeed << ", " << c.lowerSeed << ")");
        ResetRandomState();
        SeedRandom(c.upperSeed, c.lowerSeed);
        EXPECT_EQ(CurrentRandomState().upperState, c.upperState);
        EXPECT_EQ(CurrentRandomState().lowerState, c.lowerState);
    }
}

TEST_F(RandomTest, StatesWithTheTopBitSetShiftInZeroes)
{
    SeedRandom(-1, -1);
    NextRandom();
    // 18000 * 0xFFFF + 0xFFFF and 30903 * 0xFFFF + 0xFFFF: the largest states
    // there are; an arithmetic shift would carry in 0xFFFFFFFF instead.
    EXPECT_EQ(CurrentRandomState().upperState, 1179695535u);
    EXPECT_EQ(CurrentRandomState().lowerState, 2025293640u);
}

TEST_F(RandomTest, TenDrawsBetweenZeroAndNineFromTheStartValues)
{
    std::vector<std::int32_t> draws;
    for (int i = 0; i < 10; ++i)
        draws.push_back(RandomBetween(0, 9));
    EXPECT_EQ(draws, (std::vector<std::int32_t>{1, 8, 9, 8, 3, 4, 6, 7, 8, 6}));

    // Each draw uses exactly one output.
    const RandomState afterDraws = CurrentRandomState();
    ResetRandomState();
    NextOutputs(10);
    EXPECT_EQ(afterDraws.upperState, CurrentRandomState().upperState);
    EXPECT_EQ(afterDraws.lowerState, CurrentRandomState().lowerState);
}

TEST_F(RandomTest, ARangeOfOneAlwaysGivesItsValue)
{
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(RandomBetween(5, 5), 5) << "draw " << i;
}

TEST_F(RandomTest, SolvedSeedsGiveTheWantedOutput)
{
    for (std::uint32_t output : {0u, 1u, 2u, 3u, 4u}) {
        SeedForNextOutput(output);
        EXPECT_EQ(NextRandom(), output);
    }
}

// The result is one less than the halved output, so the two smallest outputs
// fall one below the range unless the range holds a single value.
TEST_F(RandomTest, SmallOutputsMapOneBelowTheHalvedOutput)
{
    struct Case {
        std::uint32_t output;
        std::int32_t low;
        std::int32_t high;
        std::int32_t expected;
    };
    const Case cases[] = {
        {0, 0, 9, -1}, {1, 0, 9, -1}, {2, 0, 9, 0}, {3, 0, 9, 0}, {4, 0, 9, 1},
        {0, 0, 1, -1}, {1, 3, 7, 2},  {0, 5, 5, 5}, {1, 5, 5, 5}, {4, 5, 5, 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "output " << c.output << ", RandomBetween(" << c.low << ", " << c.high << ")");
        SeedForNextOutput(c.output);
        EXPECT_EQ(RandomBetween(c.low, c.high), c.expected);
    }
}

} // namespace
} // namespace Orlet::Skerrow
