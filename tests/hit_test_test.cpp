/*
 * Checks how a pixel is turned into a cell number, where 0 stands for no cell. One test goes from
 * cells to pixels, taking each cell's picture on every level and asking for the cell back. The
 * others go through tables of single pixels by way of expectHits, at the borders between hexagons
 * and at the edges of the first level's board.
 */
#include "board/core/nivaer.h"
#include "board/core/traffprov.h"
#include "board/matt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using traffprov::klickadRuta;
using traffprov::rostaRuta;

struct Hit {
    int x;
    int y;
    int cell;
};

void expectHits(const Rutnat& grid, const std::vector<Hit>& hits) {
    for (const auto [x, y, cell] : hits) {
        EXPECT_EQ(rostaRuta(grid, x, y), cell) << "at " << x << ", " << y;
    }
}

/// Whether a pixel of a cell's picture lies at least one pixel inside the hexagon.
bool wellInside(int x, int y) {
    const int across = std::abs(x - 12);
    const int down = std::abs(y - 14);
    // The slanted sides run from (12, 0) to (24, 7) and their mirror images, and the division
    // turns the line equation into a distance in pixels. At x = 12, row 1 gives 12 / 13.9, which
    // is too near the tip, and row 2 gives 24 / 13.9, which counts.
    return across <= 11 && (12 * (14 - down) - 7 * across) / std::hypot(12, 7) >= 1;
}

TEST(HitTest, EveryPixelInsideAHexagonNamesItsCellOnEveryLevel) {
    for (const NivaData& level : nivaer) {
        const Rutnat grid = level.geRutnat();
        for (int cell = 1; cell <= grid.antalRutor(); ++cell) {
            const QRect picture = matt::geKnapp(grid, cell);
            for (int pixel = 0; pixel < 25 * 29; ++pixel) {
                const int x = pixel % 25;
                const int y = pixel / 25;
                if (wellInside(x, y)) {
                    ASSERT_EQ(rostaRuta(grid, picture.x() + x, picture.y() + y), cell)
                        << "at " << x << ", " << y;
                }
            }
        }
    }
}

TEST(HitTest, DecidesTheBordersBetweenCells) {
    // Even rows lie half a cell further right, so cells 1, 2 and 5 meet near (26, 23): that pixel
    // belongs to 5 and its right neighbour to 2.
    const Rutnat grid{.antalKolumner = 4, .antalRader = 3};
    expectHits(grid,
               {{0, 0, 0},   {1, 0, 0},   {13, 0, 1},   {14, 0, 0},   {0, 7, 0},    {103, 7, 0},
                {103, 8, 4}, {104, 8, 0}, {0, 22, 1},   {0, 23, 0},   {1, 23, 1},   {13, 23, 1},
                {14, 23, 1}, {26, 23, 5}, {27, 23, 2},  {23, 29, 5},  {24, 29, 5},  {25, 27, 5},
                {12, 30, 0}, {13, 30, 1}, {38, 30, 5},  {116, 30, 0}, {116, 31, 8}, {117, 31, 0},
                {0, 46, 0},  {1, 46, 0},  {104, 46, 8}, {105, 46, 8}, {13, 69, 9},  {14, 69, 9},
                {0, 76, 0}});
    // klickadRuta accepts a negative x: two pixels left of the origin still name the first cell of
    // the row.
    EXPECT_EQ(klickadRuta(grid, -2, 28), 1);
    EXPECT_EQ(klickadRuta(grid, -2, 50), 5);
}

TEST(HitTest, FindsNoCellBesideOrBelowTheBoard) {
    const Rutnat grid = nivaer[0].geRutnat();
    expectHits(grid, {{363, 15, 14},
                      {364, 15, 0},
                      {376, 38, 28},
                      {377, 38, 0},
                      {363, 7, 0},
                      {376, 30, 0},
                      {14, 275, 155},
                      {13, 275, 0},
                      {14, 276, 0},
                      {200, 282, 0}});
    // The last row ends at y = 281, so no pixel of this band may name a cell.
    for (int y = 284; y < 315; ++y) {
        for (int x = 0; x < 400; ++x) {
            ASSERT_EQ(rostaRuta(grid, x, y), ingenRuta) << "at " << x << ", " << y;
        }
    }
}

} // namespace
