/*
 * Checks the basic moves on the first level: the first press, which lays the mines, then opening,
 * flooding and flagging. Prepared draws decide where the mines go, so each test knows its board
 * and can work out points and counters by hand. An opened cell gives 5 points, a flag costs 5, and
 * the counter falls by one for either.
 */
#include "tests/support/player.h"

#include <QTest>

#include <gmock/gmock.h>

#include <set>

namespace {

using namespace std::chrono_literals;
using testing::IsEmpty;

TEST(FirstPress, LaysTheMinesOnDistinctCellsOtherThanItsOwn) {
    Player player;
    // These two draws are the ends of the range and land on cells 1 and 168. The repeated 2 and
    // 168 and the pressed cell 5 are passed over, so the 17 mines are complete at cell 17, and 18
    // and 19 are never needed.
    player.draws = {0.0, 0.999999};
    player.draw({2, 2, 168});
    player.draw(range(3, 19));
    player.open(5);
    EXPECT_EQ(player.mines(), (Cells{1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 168}));
    EXPECT_EQ(player.opened(), Cells{5});
    EXPECT_EQ(player.seedings, 1);
}

TEST(FirstPress, StartsTheGameWithAnyButtonAndBesideTheCells) {
    for (const bool onCell : {true, false}) {
        Player player;
        // Neither press opens a cell: one uses the middle button, the other misses the cells. Both
        // still lay the mines and start the clock.
        player.click(onCell ? player.middleOf(1) : QPoint(395, 330),
                     onCell ? Qt::MiddleButton : Qt::LeftButton);
        EXPECT_TRUE(player.clockRuns());
        EXPECT_EQ(player.mines().size(), 17);
        EXPECT_EQ(player.cellsShowing(Knappbild::Tackt).size(), 168);
        EXPECT_EQ(player.text("Points"), "17 minor");
        EXPECT_EQ(player.text("KnapparKvar"), "168");
    }
}

TEST(FirstPress, TheRealChanceDiffersFromOneGameToTheNextAndReachesEveryCell) {
    const Omvarld world = verkligOmvarld();
    // Seeds afresh and takes the first number, at least a millisecond after the time before, as
    // two games started in quick succession would.
    const auto firstDraw = [&] {
        world.Sleep(1ms);
        world.nyttSlumpfro();
        return world.slumptal();
    };
    const double one = firstDraw();
    EXPECT_THAT(firstDraw(), testing::AllOf(testing::Ne(one), testing::Ge(0), testing::Lt(1)));

    std::set<int> reached;
    // Ten thousand draws make about 60 for each cell, so a cell that is missed points to the
    // scaling and not to bad luck.
    for (int draw = 0; draw < 10000; ++draw) {
        reached.insert(static_cast<int>(world.slumptal() * 168) + 1);
    }
    EXPECT_THAT(reached, testing::ElementsAreArray(range(1, 168)));
}

TEST(Opening, ShowsTheNumberOfNeighbouringMinesWithoutAPause) {
    // Row 2 is shifted to the right, so cell 30 in row 3 touches 15 and 16 above it, 43 and 44
    // below it, and 29 and 31 beside it.
    const Cells around30{15, 16, 31, 44, 43, 29};
    for (int count = 1; count <= 6; ++count) {
        Player player;
        player.draw({around30.begin(), around30.begin() + count});
        // Fills up the 17 mines far from cell 30, whose digit therefore depends on `count` alone.
        player.draw(range(150, 168));
        player.click(player.middleOf(30), Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier);
        // The cell is already open, so this second press must add neither points nor pauses.
        player.open(30);
        // The picture of digit n has the value n + 6, from 7 to 12.
        EXPECT_EQ(static_cast<int>(player.picture(30)), count + 6);
        EXPECT_EQ(player.text("Points"), "5");
        EXPECT_EQ(player.text("KnapparKvar"), "167");
        EXPECT_THAT(player.pauses, IsEmpty());
    }
}

TEST(Opening, AFloodSpreadsDepthFirstAndStopsAtDigits) {
    Player player;
    player.startWithWall();
    std::vector<Cells> steps;
    player.duringPause = [&] { steps.push_back(player.opened()); };
    player.open(13);

    EXPECT_EQ(steps.at(0), (Cells{13}));
    EXPECT_EQ(steps.at(1), (Cells{13, 14}));
    // After 14 its neighbours 27 and 28 are finished before the flood reaches 12, the next blank
    // cell. Digits open without a pause of their own, which is why several cells appear in one
    // step.
    EXPECT_EQ(steps.at(2), (Cells{12, 13, 14, 26, 27, 28}));
    // One pause for each of the blank cells 1 to 14, none for the digits 15 to 28.
    EXPECT_EQ(player.pauses, std::vector(14, 15ms));
    EXPECT_EQ(player.cellsShowing(Knappbild::Oppnad), range(1, 14));
    EXPECT_EQ(player.opened(), range(1, 28));
    EXPECT_EQ(player.text("Points"), "140");
    EXPECT_EQ(player.text("KnapparKvar"), "140");
}

TEST(Flagging, CostsFivePointsThatAreNotGivenBack) {
    Player player;
    player.flag(7);
    EXPECT_EQ(player.picture(7), Knappbild::Flagga);
    EXPECT_EQ(player.text("Points"), "-5");
    EXPECT_EQ(player.text("KnapparKvar"), "167");

    player.flag(7);
    EXPECT_EQ(player.picture(7), Knappbild::Tackt);
    EXPECT_EQ(player.text("Points"), "-5");
    EXPECT_EQ(player.text("KnapparKvar"), "168");
}

TEST(Flagging, GuardsACellAgainstPressesAndFloodsButAnOpenCellTakesNoFlag) {
    Player player;
    player.startWithWall();
    player.flag(3);
    player.open(3);
    player.open(1);
    player.flag(1);
    // The flag on 3 closes the top row, so the flood from 1 gets no further than 2 and the digits
    // below. Four cells give 20 points and the single flag takes 5.
    EXPECT_EQ(player.opened(), (Cells{1, 2, 15, 16}));
    EXPECT_EQ(player.flagged(), Cells{3});
    EXPECT_EQ(player.text("Points"), "15");
}

TEST(Flagging, ADoubleClickIsExactlyTwoPresses) {
    Player player;
    QTest::mouseDClick(player.window.windowHandle(), Qt::RightButton, {}, player.middleOf(7));
    // The first press sets the flag for 5 points and the second removes it for nothing. A third
    // would leave the cell flagged.
    EXPECT_THAT(player.flagged(), IsEmpty());
    EXPECT_EQ(player.text("Points"), "-5");
}

} // namespace
