/*
 * Plays levels to the end and checks the score, the reveal of the picture behind the cells and the
 * way on to the next level. The tests look inside the reveal through `duringPause`, which runs at
 * each pause while the winning press is still being handled. Mines are placed by queueing draws
 * before the first press, so the flood and the moment of winning are known beforehand.
 */
#include "board/core/nivaer.h"
#include "tests/support/player.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>

namespace {

using namespace std::chrono_literals;
using testing::IsEmpty;

/// Wins the first level and returns the cells in the order in which they disappeared.
/// Chance gives `choice` and then picks the cells `drawn`.
Cells revealOrder(double choice, const Cells& drawn = {}) {
    Player player;
    player.startWithWall();
    // Replaces whatever is still queued, so that `choice` is the next number the game gets.
    player.draws = {choice};
    player.draw(drawn);

    Cells order;
    Cells visible = player.visibleCells();
    const auto noteHidden = [&] {
        const Cells before = std::exchange(visible, player.visibleCells());
        // The cells must go one at a time, or their order within a step would be lost.
        EXPECT_LE(before.size() - visible.size(), 1);
        // Needs both lists sorted, which they are, as `visibleCells` goes through the cells in
        // ascending order.
        std::ranges::set_difference(before, visible, std::back_inserter(order));
    };
    player.duringPause = noteHidden;
    player.win();
    // Catches a cell that disappeared after the last pause.
    noteHidden();
    return order;
}

TEST(Winning, AllSixteenLevelsInOneRun) {
    const std::array cells{168, 253, 264, 240, 220, 198, 180, 208,
                           352, 304, 175, 165, 160, 140, 200, 280};
    const std::array mines{17, 25, 29, 26, 26, 24, 23, 29, 53, 49, 30, 30, 30, 28, 42, 62};
    const std::array pictures{0, 6, 9, 7, 5, 4, 1, 10, 11, 12, 3, 2, 13, 15, 14, 8};
    const std::vector<QImage> gallery = bilder::laddaBakgrundsbilder();

    Player player;
    const QPoint corner = player.window.pos();
    int points = 0;
    for (int level = 0; level < 16; ++level) {
        SCOPED_TRACE(level);
        const QSize board(nivaer[level].bredd, nivaer[level].hojd);
        EXPECT_EQ(player.window.frameSize(), board + QSize(4, 50));
        EXPECT_EQ(player.window.pos(), corner);
        EXPECT_EQ(player.place("Klickyta"), QRect({2, 32}, board));
        EXPECT_EQ(player.visibleCells(), range(1, cells[level]));
        EXPECT_EQ(player.cellsShowing(Knappbild::Tackt), range(1, cells[level]));
        EXPECT_EQ(player.text("Points"), std::to_string(mines[level]) + " minor");

        player.win();
        // Each mine-free cell gives 5 points, and the sum runs on through the levels. The first
        // level gives 5 * (168 - 17) = 755.
        points += 5 * (cells[level] - mines[level]);
        EXPECT_EQ(player.text("Points"), std::to_string(points));
        ASSERT_EQ(player.text("Tidtagare"), level < 15 ? "Nästa nivå" : "Spela igen");
        EXPECT_FALSE(player.shown("EnterName"));

        // Below the button, the window now shows the level's picture and nothing else.
        const QRect seen(0, 3, board.width() - 2, board.height() - 3);
        EXPECT_EQ(player.window.grab(seen.translated(2, 32)).toImage(),
                  gallery[pictures[level]].copy(seen).convertToFormat(QImage::Format_RGB32));
        player.push("Tidtagare");
    }
    EXPECT_EQ(player.text("KnapparKvar"), "av 168");
    // A flag costs 5 points, so -5 shows that the score began again at 0.
    player.flag(1);
    EXPECT_EQ(player.text("Points"), "-5");
}

TEST(Winning, ABoardPressAfterTheLastLevelStartsOverWithoutThePoints) {
    Player player;
    for (int level = 0; level < 16; ++level) {
        // Pushed at the start of each round, so that the last level is still standing there won
        // when the loop ends.
        player.push("Tidtagare");
        player.win();
    }
    EXPECT_EQ(player.text("Points"), "14920");
    player.flag(1);
    EXPECT_EQ(player.cellCount(), 168);
    EXPECT_EQ(player.text("Points"), "-5");
}

TEST(Winning, EveryStepOfTheFloodAndTheRevealIsOnTheScreenDuringItsPause) {
    Player player;
    // With the 17 mines in the last cells, one press on cell 1 floods all the others and wins the
    // level.
    player.draw(range(152, 168));
    int stale = 0;
    player.duringPause = [&] {
        const QImage painted = player.screen();
        // The screen holds what was really painted and `grab` paints afresh, so a difference means
        // that the step had not reached the screen.
        stale += painted == player.window.grab().toImage() ? 0 : 1;
    };
    player.open(1);
    EXPECT_EQ(player.text("Tidtagare"), "Nästa nivå");
    EXPECT_EQ(stale, 0);
}

TEST(Winning, HappensOnceEvenDeepInsideTheFirstFlood) {
    Player player;
    player.draw(range(152, 168));
    int revealSteps = 0;
    player.duringPause = [&] {
        // The pauses of 10 ms are those of the reveal. The checks run at the first of them.
        if (player.pauses.back() == 10ms && ++revealSteps == 1) {
            EXPECT_EQ(player.text("Tidtagare"), "Yay!");
            EXPECT_FALSE(player.clockRuns());
            EXPECT_EQ(player.cellsShowing(Knappbild::Mina), range(152, 168));
        }
    };
    player.open(1);
    // One pause for each of the 168 cells; a second reveal would add to the count.
    EXPECT_EQ(revealSteps, 168);
    player.push("Tidtagare");
    EXPECT_EQ(player.text("KnapparKvar"), "av 253");
}

TEST(Winning, NeedsEveryMineFreeCellOpenWhateverTheFlags) {
    Player player;
    player.startWithWall();
    player.flag(29);
    player.flag(15);
    // Cell 15 is pressed too, but its flag keeps it closed, so the level is not won yet.
    player.win();
    player.flag(15);
    EXPECT_EQ(player.text("Tidtagare"), "MorVask");
    player.open(15);
    EXPECT_EQ(player.text("Tidtagare"), "Nästa nivå");
    // The flag on mine 29 is still counted: 17 - 1 = 16.
    EXPECT_EQ(player.text("KnapparKvar"), "16");
}

TEST(Winning, TheRevealWindsDownTheRowsOrGoesAtRandom) {
    const Cells winding = revealOrder(0.49);
    ASSERT_EQ(winding.size(), 168);
    // Rows have 14 cells. The first goes from right to left, 14 to 1, the second from left to
    // right, 15 to 28, and so on by turns.
    EXPECT_EQ((Cells{winding[0], winding[13], winding[14], winding[27], winding[28], winding[167]}),
              (Cells{14, 1, 15, 28, 42, 168}));

    // A draw of 0.5 is already enough for the random order. The second 100 hits a cell that is
    // gone, so 55 is the third to disappear.
    const Cells random = revealOrder(0.5, {100, 7, 100, 55});
    ASSERT_THAT(random, testing::UnorderedElementsAreArray(winding));
    EXPECT_EQ((Cells{random[0], random[1], random[2]}), (Cells{100, 7, 55}));
}

TEST(Winning, AWonLevelCannotBeLost) {
    Player player;
    player.win();
    const Cells mines = player.mines();
    player.flag(mines.front());
    player.lose();
    EXPECT_EQ(player.text("Tidtagare"), "Nästa nivå");
    // Neither the flag nor the press on a mine has changed the 5 * 151 points.
    EXPECT_EQ(player.text("Points"), "755");
    EXPECT_EQ(player.mines(), mines);
    EXPECT_THAT(player.visibleCells(), IsEmpty());
    EXPECT_FALSE(player.clockRuns());
}

} // namespace
