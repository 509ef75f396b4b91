/*
 * Checks the six-sided grid: who is next to whom, and how mines around a cell are counted. Cells
 * are numbered from 1, row by row, and 0 in the expected values means no neighbour.
 */
#include "board/core/nivaer.h"
#include "board/core/rutnat.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

TEST(Grid, NamesTheNeighboursClockwiseFromTheUpperLeft) {
    const Rutnat grid{.antalKolumner = 14, .antalRader = 12};
    // Each list runs upper left, upper right, right, lower right, lower left, left. Every second
    // row is shifted half a cell to the right: cell 15 begins such a row and touches 1 and 2
    // above, while cell 29 begins an unshifted one and has only 15.
    const std::map<int, std::array<int, 6>> expected{
        {1, {0, 0, 2, 15, 0, 0}},       {14, {0, 0, 0, 28, 27, 13}}, {15, {1, 2, 16, 30, 29, 0}},
        {28, {14, 0, 0, 0, 42, 27}},    {29, {0, 15, 30, 43, 0, 0}}, {168, {154, 0, 0, 0, 0, 167}},
        {30, {15, 16, 31, 44, 43, 29}},
    };
    for (const auto& [cell, neighbours] : expected) {
        for (int side = 0; side < 6; ++side) {
            EXPECT_EQ(grid.geGranne(cell, riktningar[side]), neighbours[side]) << "cell " << cell;
        }
    }
    // Cell 30 has all six neighbours, so these answers come from the direction values 0 and 7, not
    // from an edge.
    EXPECT_EQ(grid.geGranne(30, Riktning{0}), ingenRuta);
    EXPECT_EQ(grid.geGranne(30, Riktning{7}), ingenRuta);
}

TEST(Grid, NeighbourhoodIsMutualOnEveryLevel) {
    for (const NivaData& level : nivaer) {
        const Rutnat grid = level.geRutnat();
        for (int cell = 1; cell <= grid.antalRutor(); ++cell) {
            ASSERT_EQ(grid.geRuta(grid.geKolumn(cell), grid.geRad(cell)), cell);
            for (int side = 0; side < 6; ++side) {
                if (const int other = grid.geGranne(cell, riktningar[side]); other != ingenRuta) {
                    // Three steps on in the ring of six is the opposite side: upper right, 1,
                    // answers to lower left, 4.
                    ASSERT_EQ(grid.geGranne(other, riktningar[(side + 3) % 6]), cell);
                }
            }
        }
    }
}

TEST(Grid, CountsTheMinesAroundACellButNotItsOwn) {
    const Rutnat grid{.antalKolumner = 4, .antalRader = 4};
    std::vector<RutaData> cells(17);
    cells[6].mina = cells[11].mina = true;
    std::vector<int> counts;
    for (int cell = 1; cell <= 16; ++cell) {
        counts.push_back(grid.geMinor(cell, cells));
    }
    // Cells 6 and 11 touch, so each counts the other and shows 1, not 2. Cells 7 and 10 lie beside
    // both and show 2.
    EXPECT_EQ(counts, (std::vector{0, 1, 1, 0, 1, 1, 2, 0, 0, 2, 1, 1, 0, 1, 1, 0}));
}

} // namespace
