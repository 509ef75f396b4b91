/*
 * Checks the clock and the score through a simulated player, who sets the time of day and triggers
 * ticks by hand. Three tests use the real world functions or a running timer instead, to cover
 * what the simulation replaces.
 */
#include "tests/support/player.h"

#include <QDateTime>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(Clock, ShowsTheTimeSinceTheFirstPress) {
    struct Case {
        double start;
        double now;
        const char* shown;
    };
    Player player;
    // The expected values fit rounding both times to whole seconds before subtracting: 100.6 to
    // 102.1 is 101 to 102 and shows 1, while 100.4 to 101.6 is 100 to 102 and shows 2. The last
    // two cases pass midnight: 30 seconds before it and 10 after make 40.
    for (const auto [start, now, shown] : std::vector<Case>{{100.2, 101.2, "00:01"},
                                                            {100.4, 101.6, "00:02"},
                                                            {100.6, 102.1, "00:01"},
                                                            {100.5, 102.5, "00:02"},
                                                            {101.5, 103.5, "00:02"},
                                                            {100, 175, "01:15"},
                                                            {100, 6100, "100:00"},
                                                            {86370, 10, "00:40"},
                                                            {86399.8, 0.8, "00:01"}}) {
        player.push("Tidtagare");
        player.timeOfDay = start;
        player.flag(1);
        player.timeOfDay = now;
        player.tick();
        EXPECT_EQ(player.text("Klocka"), shown) << start << " to " << now;
        // Five for the flag and one for the tick. The same value in each round also shows that the
        // restart zeroes the points.
        EXPECT_EQ(player.text("Points"), "-6");
    }
}

TEST(Clock, TicksOnceASecondAndNeverEarly) {
    const Spelplan window(verkligOmvarld());
    const auto* timer = window.findChild<QTimer*>("Timer1");
    EXPECT_EQ(timer->interval(), 1000);
    EXPECT_EQ(timer->timerType(), Qt::PreciseTimer);
}

TEST(Clock, GoesOnTickingByItself) {
    Player player;
    player.find<QTimer>("Timer1").setInterval(1);
    player.flag(1);
    // The flag costs five, so -8 takes three ticks that nobody triggered.
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::stoi(player.text("Points")) <= -8; }, 30000));
}

TEST(Clock, TheRealTimeOfDayIsInSecondsAndTheRealPauseLetsItPass) {
    constexpr qint64 day = 86'400'000;
    const Omvarld world = verkligOmvarld();
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    world.Sleep(std::chrono::milliseconds(20));
    const qint64 timeOfDay = qRound64(world.tidPaDygnet() * 1000);
    const qint64 after = QDateTime::currentMSecsSinceEpoch();

    // Adding a day before the remainder keeps the difference right when midnight falls between the
    // two readings.
    const qint64 passed = (timeOfDay - before % day + day) % day;
    EXPECT_GE(passed, 20);
    // One millisecond of slack, because the time of day is rounded while the other readings are
    // cut to whole milliseconds.
    EXPECT_LE(passed, after - before + 1);
}

TEST(Clock, ThreeDigitMinutesAreDrawnNarrowerRatherThanCutOff) {
    Player player;
    player.flag(1);
    const auto clockAt = [&](double seconds) {
        player.timeOfDay = seconds;
        player.tick();
        return player.find("Klocka").grab().toImage();
    };
    // At full width the last digit of 1000:00 would lie wholly beyond the label.
    EXPECT_NE(clockAt(60000), clockAt(60001));
}

TEST(Points, StopAtTheirLowerLimit) {
    Player player;
    player.startWithWall();
    for (int tick = 0; tick < 32766; ++tick) {
        player.tick();
    }
    // The ticks alone have cost 32766 points, so the flag's five overshoot the limit and the tick
    // after it finds nothing left to take.
    player.flag(1);
    player.tick();
    EXPECT_EQ(player.text("Points"), "-32768");
    // Counting up starts from the limit itself, so the points lost beyond it are not owed: -32768
    // + 5.
    player.open(15);
    EXPECT_EQ(player.text("Points"), "-32763");
}

TEST(Points, ARestartZeroesThoseCarriedOverButKeepsTheLevel) {
    Player player;
    player.win();
    player.push("Tidtagare");
    // The first push moves on to the next level with the points kept. The space bar then presses
    // the focused Tidtagare again, which restarts that same level from zero.
    player.key(Qt::Key_Space);
    EXPECT_EQ(player.text("KnapparKvar"), "av 253");
    player.flag(1);
    EXPECT_EQ(player.text("Points"), "-5");
}

} // namespace
