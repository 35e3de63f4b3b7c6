// SPDX-FileCopyrightText: 2026 The Skerrow developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/Ocean.h"

#include "support/BoardPicture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Orlet::Skerrow {
namespace {

using Picture = std::vector<std::string>;
using TestSupport::PictureOf;

// Most boards here are wider than tall, so a mix-up of columns and rows shows.
constexpr std::int32_t Columns = 10;
// With four-cell boats, the last row a down boat can start in is 3, and the last column for an
// across boat is 6.
constexpr std::int32_t Rows = 7;

// PlacementCases copies this while it is being built. Objects at namespace scope are initialised
// in the order they stand in the file, so this one must stay above it.
const Picture EmptyBoard(Rows, std::string(Columns, '.'));

// Takes the direction as a plain number so that cases can pass values other than the named ones,
// such as -1 or 7.
BoatRecord Boat(std::int32_t id, std::int32_t direction, std::int32_t x, std::int32_t y)
{
    return BoatRecord{0, id, static_cast<BoatDirection>(direction), GridPos{x, y}};
}

// The width is passed again as the row stride, because an Ocean stores its rows without gaps,
// unlike the board as drawn. So columns must be the ocean's real width, not a part of it.
Picture PictureOf(const Ocean &ocean, std::int32_t columns, std::int32_t rows)
{
    return PictureOf(ocean.GetCells(), columns, rows, columns);
}

// One AddBoat call and its result. Order matters within a case, as boats placed earlier block
// later ones.
struct Placement {
    BoatRecord boat;
    PlacementOutcome expected;
};

struct PlacementCase {
    const char *name;
    std::vector<Placement> placements;
    // The board after all placements, blocked ones included, so cells written by a refused boat
    // would show.
    Picture board;
};

// Worked edges: an across boat from column 6 fills 6 to 9, while one from 7 would need column 10.
// A down boat from row 3 fills 3 to 6, while one from 4 would need row 7. For a taken cell: boat 1
// holds column 5 in rows 1 to 4, so an across boat from (3, 3) meets it with its third cell.
const std::vector<PlacementCase> PlacementCases = {
    {"an across boat may end in the last column, not beyond",
     {{Boat(1, dirAcross, 6, 0), placeOk}, {Boat(2, dirAcross, 7, 1), placeBlocked}},
     {"......1111", "..........", "..........", "..........", "..........", "..........", ".........."}},
    {"a down boat may end in the last row, not beyond",
     {{Boat(1, dirDown, 0, 3), placeOk}, {Boat(2, dirDown, 1, 4), placeBlocked}},
     {"..........", "..........", "..........", "1.........", "1.........", "1.........", "1........."}},
    // The first six would still fit lengthwise, so only the bounds test stops
    // them from writing into the next row or outside the array.
    {"a boat off the board or past an edge is blocked in either direction",
     {{Boat(1, dirDown, 10, 0), placeBlocked},
      {Boat(1, dirAcross, 0, 7), placeBlocked},
      {Boat(1, dirAcross, -1, 0), placeBlocked},
      {Boat(1, dirDown, 0, -1), placeBlocked},
      {Boat(1, dirAcross, 10, 0), placeBlocked},
      {Boat(1, dirDown, 0, 7), placeBlocked},
      {Boat(1, dirAcross, 9, 6), placeBlocked},
      {Boat(1, dirDown, 9, 6), placeBlocked}},
     EmptyBoard},
    {"a blocked boat leaves no trace, whichever of its cells is taken",
     {{Boat(1, dirDown, 5, 1), placeOk},
      {Boat(2, dirAcross, 3, 3), placeBlocked}, // third cell taken
      {Boat(3, dirAcross, 2, 2), placeBlocked}, // fourth cell taken
      {Boat(4, dirDown, 5, 3), placeBlocked},   // first cell taken
      {Boat(5, dirDown, 5, 0), placeBlocked},   // second cell taken
      {Boat(6, dirAcross, 6, 3), placeOk}},
     {"..........", ".....1....", ".....1....", ".....16666", ".....1....", "..........", ".........."}},
    {"boats may touch end to end, side by side and corner to corner",
     {{Boat(1, dirAcross, 0, 0), placeOk},
      {Boat(2, dirAcross, 0, 1), placeOk},
      {Boat(3, dirAcross, 4, 0), placeOk},
      {Boat(4, dirDown, 8, 1), placeOk},
      {Boat(5, dirDown, 9, 0), placeOk}},
     {"11113333.5", "2222....45", "........45", "........45", "........4.", "..........", ".........."}},
    {"every direction other than across lies down",
     {{Boat(1, 1, 0, 0), placeOk},
      {Boat(2, 2, 2, 0), placeOk},
      {Boat(3, -1, 4, 0), placeOk},
      {Boat(4, 7, 6, 3), placeOk}},
     {"1.2.3.....", "1.2.3.....", "1.2.3.....", "1.2.3.4...", "......4...", "......4...", "......4..."}},
};

TEST(OceanTest, PlacementRules)
{
    for (const PlacementCase &c : PlacementCases) {
        SCOPED_TRACE(c.name);
        // A new ocean for each case, so ids and cells can be used again.
        Ocean ocean(9, Columns, Rows);
        for (const Placement &p : c.placements) {
            SCOPED_TRACE(testing::Message() << "boat " << p.boat.id << " at (" << p.boat.position.x << ", "
                                            << p.boat.position.y << ")");
            // Not fatal, so the remaining placements still run and the final picture is compared
            // as well.
            EXPECT_EQ(ocean.AddBoat(p.boat), p.expected);
        }
        EXPECT_EQ(PictureOf(ocean, Columns, Rows), c.board);
    }
}

// Element y * width + x holds cell (x, y): a down boat from (3, 4) starts at 4 * 10 + 3 = 43 and
// goes on in steps of 10. Stored column by column it would fill 34 to 37 instead.
TEST(OceanTest, BoatCellsLieRowByRow)
{
    Ocean ocean(1, 10, 10);
    ASSERT_EQ(ocean.AddBoat(Boat(1, dirDown, 3, 4)), placeOk);
    const CellState *cells = ocean.GetCells();
    for (int element = 0; element < 100; ++element) {
        const bool boatCell = element == 43 || element == 53 || element == 63 || element == 73;
        EXPECT_EQ(cells[element], boatCell ? 1 : OpenWater) << "element " << element;
    }
}

struct Shot {
    GridPos pos;
    ShotOutcome expected;
    // This and hitsOfBoat2 are running totals after the shot, not what the shot added.
    std::int32_t hitsOfBoat1;
    std::int32_t hitsOfBoat2;
};

TEST(OceanTest, ShotsAtBoatsAndWater)
{
    Ocean ocean(2, 10, 10);
    ASSERT_EQ(ocean.AddBoat(Boat(1, dirDown, 3, 4)), placeOk);
    ASSERT_EQ(ocean.AddBoat(Boat(2, dirAcross, 5, 0)), placeOk);

    // One sequence on one ocean: each entry builds on those before it, so moving or removing one
    // changes the totals that follow.
    const Shot shots[] = {
        {{3, 4}, shotHit, 1, 0},      {{3, 4}, shotRepeated, 1, 0}, // a hit cell counts once
        {{5, 0}, shotHit, 1, 1},                                    // hits go to the boat whose cell it is
        {{3, 5}, shotHit, 2, 1},      {{3, 6}, shotHit, 3, 1},
        {{3, 7}, shotSunk, 4, 1}, // sunk on the fourth distinct cell
        {{3, 4}, shotRepeated, 4, 1}, {{0, 0}, shotMiss, 4, 1},
        {{0, 0}, shotRepeated, 4, 1}, // a miss stays a miss
    };
    for (const Shot &s : shots) {
        SCOPED_TRACE(testing::Message() << "shot at (" << s.pos.x << ", " << s.pos.y << ")");
        // The shot has to come before the two hit counts, which are expected to include it.
        EXPECT_EQ(ocean.ShootAt(s.pos), s.expected);
        EXPECT_EQ(ocean.HitsOf(1), s.hitsOfBoat1);
        EXPECT_EQ(ocean.HitsOf(2), s.hitsOfBoat2);
    }
    // Hit cells are drawn as letters, A for boat 1 and B for boat 2, and a miss as o. Boat 2 was
    // hit once, so its other three cells keep their digit.
    EXPECT_EQ(PictureOf(ocean, 10, 10),
              (Picture{
                  "o....B222.",
                  "..........",
                  "..........",
                  "..........",
                  "...A......",
                  "...A......",
                  "...A......",
                  "...A......",
                  "..........",
                  "..........",
              }));
}

TEST(OceanTest, ShotsOffTheBoardChangeNothing)
{
    Ocean ocean(2, Columns, Rows);
    ASSERT_EQ(ocean.AddBoat(Boat(1, dirDown, 9, 3)), placeOk);
    ASSERT_EQ(ocean.AddBoat(Boat(2, dirAcross, 0, 6)), placeOk);
    // Taken after both boats are placed, to compare with once the shots are done.
    const Picture placed = PictureOf(ocean, Columns, Rows);

    // (10, 5) and (-1, 7) would land on boat cells if taken as plain offsets.
    const GridPos outside[] = {{10, 0}, {-1, 0}, {0, 7}, {0, -1}, {10, 5}, {-1, 7}, {9, 7}, {7, 9}, {-5, -5}};
    // As plain offsets, (10, 5) gives 5 * 10 + 10 = 60, the first cell of boat 2, and (-1, 7)
    // gives 69, the last cell of boat 1. Column and row must therefore be tested separately, not
    // just the resulting index.
    for (const GridPos &pos : outside) {
        SCOPED_TRACE(testing::Message() << "shot at (" << pos.x << ", " << pos.y << ")");
        EXPECT_EQ(ocean.ShootAt(pos), shotOutside);
    }
    // Compared before the two shots below, which are on the board and do change it.
    EXPECT_EQ(PictureOf(ocean, Columns, Rows), placed);
    // Checked besides the picture, since a hit could be counted without any cell changing.
    EXPECT_EQ(ocean.HitsOf(1), 0);
    EXPECT_EQ(ocean.HitsOf(2), 0);

    // The last column and row are still on the board.
    EXPECT_EQ(ocean.ShootAt({9, 6}), shotHit);
    // Open water in the last column, since boat 1 starts only in row 3.
    EXPECT_EQ(ocean.ShootAt({9, 0}), shotMiss);
}

// The one reading of a cell value that the board, the window and the tests share.
TEST(CellKindTest, EveryValueReadsAsOneKind)
{
    // A hit is stored as HitMark plus the boat id, and ids start at 1, so hits begin at HitMark +
    // 1. HitMark itself is still an unhit boat, and an id one higher would look the same as a hit
    // on boat 1.
    const struct {
        CellState cell;
        CellKind kind;
        bool shotAt;
    } cases[] = {
        {OpenWater, CellKind::Water, false},
        {1, CellKind::Boat, false},
        {10, CellKind::Boat, false},
        {HitMark, CellKind::Boat, false}, // boat 100, the largest id the encoding allows
        {HitMark + 1, CellKind::Hit, true},
        {HitMark + 10, CellKind::Hit, true},
        {MissedCell, CellKind::Miss, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "cell " << c.cell);
        EXPECT_EQ(KindOf(c.cell), c.kind);
        // True for just the two kinds that a shot leaves behind, hit and miss.
        EXPECT_EQ(IsShotAt(c.cell), c.shotAt);
    }
}

} // namespace
} // namespace Orlet::Skerrow
