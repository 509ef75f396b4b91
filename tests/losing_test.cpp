/*
 * Checks the board right after a loss and the press that follows it. A loss uncovers the mines and
 * hides the background picture. The next press on the board then goes back to the first level and
 * is measured against that level's cells, even when the game was lost on a larger one.
 */
#include "tests/support/player.h"

#include <gmock/gmock.h>

namespace {

TEST(Losing, ShowsTheMinesAndTakesThePictureAway) {
    Player player;
    player.startWithWall();
    player.flag(30);
    player.flag(100);
    player.open(29);

    EXPECT_EQ(player.cellsShowing(Knappbild::RodMina), Cells{29});
    // The flag on 30 gives way to its mine, while the flag on 100, which has no mine, stays.
    EXPECT_EQ(player.cellsShowing(Knappbild::Mina), range(30, 42, {166, 167, 168}));
    EXPECT_EQ(player.cellsShowing(Knappbild::Flagga), Cells{100});
    EXPECT_EQ(player.text("Tidtagare"), "Spela igen");
    EXPECT_EQ(player.text("Points"), "-10");
    // 168 less two flags and the one opened mine. The flag on 30 still counts, though its picture
    // is gone.
    EXPECT_EQ(player.text("KnapparKvar"), "165");
    EXPECT_FALSE(player.clockRuns());
    EXPECT_FALSE(player.shown("Bakgrund"));
    EXPECT_FALSE(player.shown("EnterName"));
}

TEST(Losing, ABoardPressThenActsOnTheCellUnderThePointerOnTheFirstLevel) {
    // On the second level, these are cells 112 and 253. The first level ends above the latter.
    for (const auto& [pointer, cell] : {std::pair{QPoint(40, 276), 142}, {QPoint(274, 552), 0}}) {
        Player player;
        player.win();
        player.push("Tidtagare");
        player.open(1);
        player.lose();
        EXPECT_EQ(player.place("EnterName"), QRect((320 - 185) / 2, 24, 185, 129));

        // A draw d lands on cell int(d * 168) + 1, so these are 142 and 143. Pressing 142 keeps
        // the mine off it, and the mine on 143 makes it a digit, so it opens alone for 5 points. A
        // press beside the cells lets 142 become a mine.
        player.draws = {141.5 / 168, 142.5 / 168};
        player.click(pointer);
        EXPECT_EQ(player.cellCount(), 168);
        EXPECT_TRUE(player.clockRuns());
        EXPECT_TRUE(player.shown("Bakgrund"));
        EXPECT_EQ(player.opened(), cell == 0 ? Cells{} : Cells{cell});
        EXPECT_EQ(player.window.geRutor()[142].mina, cell == 0);
        EXPECT_EQ(player.text("Points"), cell == 0 ? "17 minor" : "5");
    }
}

} // namespace
