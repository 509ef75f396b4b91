/*
 * Gives the game input while a flood or a reveal is pausing and checks what becomes of it once the
 * move is over. The wall is the third row of cells, 29 to 42, all mines, so a flood from cell 1
 * opens exactly 1 to 28.
 */
#include "tests/support/player.h"

#include <gmock/gmock.h>

namespace {

using testing::IsEmpty;

/// Floods the top of a walled board and gives `input` in the flood's first pause.
void floodWith(Player& player, const std::function<void()>& input) {
    player.startWithWall();
    player.duringPause = [&] {
        if (player.pauses.size() == 1) {
            input();
        }
    };
    player.open(1);
    // The callback holds references to this function's parameters, so it must not stay behind
    // after the return.
    player.duringPause = {};
}

TEST(InputDuringAFlood, IsHeldAndHandledInOrderWhileTheClockGoesOn) {
    Player player;
    floodWith(player, [&] {
        player.flag(10); // Open by the time its turn comes.
        player.flag(43);
        player.open(43);
        player.open(44);
        player.tick();
        EXPECT_EQ(player.opened(), Cells{1});
        EXPECT_EQ(player.text("Points"), "4");
    });
    EXPECT_EQ(player.opened(), range(1, 28, {44}));
    EXPECT_EQ(player.flagged(), Cells{43});
    // 29 open cells give 145 points, the flag on 43 takes 5 and the tick takes 1. The flag on 10
    // costs nothing.
    EXPECT_EQ(player.text("Points"), "139");
}

TEST(InputDuringAFlood, IsDroppedOnceTheGameIsLost) {
    Player player;
    floodWith(player, [&] {
        player.open(29);
        // Were this press handled after the loss, it would start a new game and the button would
        // no longer say "Spela igen".
        player.open(168);
    });
    EXPECT_EQ(player.text("Tidtagare"), "Spela igen");
    EXPECT_TRUE(player.shown("EnterName"));
}

TEST(InputDuringAFlood, IsDroppedOnceTheLevelIsSetUpAfresh) {
    Player player;
    floodWith(player, [&] {
        player.push("Tidtagare");
        player.open(44);
    });
    // One pause for each blank cell, 1 to 14: the flood runs to its end before the button press
    // takes effect.
    EXPECT_EQ(player.pauses.size(), 14);
    EXPECT_EQ(player.text("KnapparKvar"), "av 168");
    EXPECT_THAT(player.opened(), IsEmpty());
}

TEST(InputDuringAFlood, IsDroppedOnceTheLevelIsWonAndIgnoredDuringTheReveal) {
    Player player;
    // Mines on the last 17 cells let the first press open the other 151 and win, for 151 * 5 = 755
    // points.
    player.draw(range(152, 168));
    player.duringPause = [&] {
        player.push("Tidtagare");
        player.open(168);
        player.key(Qt::Key_Space);
    };
    player.open(1);
    EXPECT_EQ(player.text("Tidtagare"), "Nästa nivå");
    EXPECT_EQ(player.text("Points"), "755");
    EXPECT_THAT(player.visibleCells(), IsEmpty());
}

} // namespace
