// Plays at random, in the middle of floods and reveals too, and checks after every event that the
// game is in one piece. RANDOM_PLAY_SEED and RANDOM_PLAY_EVENTS choose another or a longer run.

#include "board/core/nivaer.h"
#include "tests/support/player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

namespace {

using namespace std::chrono_literals;

// A variable that is set but holds no number counts as 0.
int setting(const char* name, int otherwise) {
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : otherwise;
}

// Keeps its own small model of the game beside the real one: which level is on, which comes next
// and how many reveal steps have passed. The model is fed by pauses and by the button's caption,
// and the cells, counters and pictures are compared with it.
class RandomPlay : public testing::Test {
protected:
    // One seed decides both the moves and the game's own chance, so a failing run can be repeated.
    // followThePhase comes before checkTheCells, which relies on an up-to-date `level`. Moves made
    // in pauses count as events too, so the total may pass `length` a little.
    void play(int seed, int length) {
        dice.seed(seed);
        player.chance.seed(dice());
        player.duringPause = [this] { pause(); };
        while (events < length && !HasFailure()) {
            act();
            followThePhase();
            checkTheCells();
            checkTheTopList();
        }
    }

    int events = 0;
    int eventsInPauses = 0;
    int wins = 0;
    int losses = 0;
    int namesEntered = 0;
    int highestLevel = 0;

private:
    int below(int limit) { return static_cast<int>(dice() % limit); }

    template <typename Items>
    auto oneOf(const Items& items) {
        // `items` must not be empty, since below would then divide by zero.
        return items[below(static_cast<int>(items.size()))];
    }

    // The limits depend on the phase. While the clock runs, only 2 rolls in 1000 press the button,
    // so that games get played to an end; otherwise 200 do. With the name entry up, 900 in 1000 go
    // to the keyboard and the rest fall through to a good move.
    void act() {
        ++events;
        const int roll = below(1000);
        if (player.shown("EnterName") && roll < 900) {
            useTheKeyboard(roll);
        } else if (roll < (player.clockRuns() ? 2 : 200)) {
            player.push("Tidtagare");
        } else if (roll < (player.clockRuns() ? 4 : 220)) {
            // Needs a new roll. The old one is below 220 here and would choose typing every time.
            useTheKeyboard(below(900));
        } else if (roll < 300) {
            // Moves the time on by up to 714 seconds, in sevenths, and wraps it at the end of the
            // day, so that games also run past midnight.
            player.timeOfDay = std::fmod(player.timeOfDay + below(5000) / 7.0, 86400);
            player.tick();
        } else if (roll < 400) {
            pressAnywhere();
        } else {
            makeAGoodMove();
        }
    }

    // Expects a roll from 0 to 899: below 400 types a text, the rest press a key.
    void useTheKeyboard(int roll) {
        if (roll < 400) {
            player.type(oneOf(std::array{"a", "Ö", "<b>", "%1", "&", ": 7", "日本"}));
        } else {
            player.key(oneOf(std::array{Qt::Key_Return, Qt::Key_Space, Qt::Key_Tab,
                                        Qt::Key_Backspace, Qt::Key_Escape}));
        }
    }

    void pressAnywhere() {
        const int x = below(player.window.width());
        const int y = below(player.window.height());
        player.click({x, y}, oneOf(std::array{Qt::LeftButton, Qt::RightButton, Qt::MiddleButton,
                                              Qt::BackButton}));
    }

    // Looks at the mines to avoid them, or random play would hardly ever win. A flagged cell
    // ignores a left press, so its flag is taken off first. With no covered cell left that is free
    // of mines, cell 1 is pressed.
    void makeAGoodMove() {
        const auto cells = player.window.geRutor();
        Cells safe = range(1, player.cellCount());
        std::erase_if(safe, [&](int cell) { return cells[cell].mina || cells[cell].oppnad; });
        const int cell = safe.empty() ? 1 : oneOf(safe);
        player.click(player.middleOf(cell), cells[cell].flagga ? Qt::RightButton : Qt::LeftButton);
    }

    void pause() {
        // Reveals pause for 10 ms and floods for 15 ms, so the length tells which of them is
        // running.
        if (player.pauses.back() == 10ms) {
            ++revealSteps;
        } else {
            // The press that starts a game may end it too, through a move held during its flood.
            noteThatALevelIsOn();
        }
        player.pauses.clear();
        // One pause in ten gets a move of its own, which may pause in turn. followThePhase has to
        // wait for the outer move: in the middle of a reveal it would count the win with too few
        // steps.
        if (below(10) == 0 && !HasFailure()) {
            ++eventsInPauses;
            act();
            checkTheCells();
        }
    }

    void noteThatALevelIsOn() {
        EXPECT_EQ(revealSteps, 0);
        // Doing this again during the same level changes nothing, as nextLevel only moves when a
        // level ends.
        level = nextLevel;
        highestLevel = std::max(highestLevel, level);
        levelIsOn = true;
    }

    /// Works out from what has happened which level should be on the board.
    void followThePhase() {
        if (player.text("Tidtagare") == "MorVask") {
            noteThatALevelIsOn();
        } else if (std::exchange(levelIsOn, false)) {
            // The exchange makes each ending count once, however many events pass before the next
            // level.
            const bool won = player.cellsShowing(Knappbild::RodMina).empty();
            // A win reveals the board with one pause for each cell, a loss with none.
            EXPECT_EQ(std::exchange(revealSteps, 0), won ? player.cellCount() : 0);
            ++(won ? wins : losses);
            // The sixteenth level, index 15, leads back to the first, and so does a loss.
            nextLevel = won ? (level + 1) % 16 : 0;
        }
        EXPECT_EQ(player.cellCount(), nivaer[level].geRutnat().antalRutor());
        if (player.clockRuns()) {
            // With 17 mines among 168 cells, 150 open ones make 167 and the game goes on. The
            // 151st must have ended it.
            EXPECT_LT(player.opened().size() + player.mines().size(), player.cellCount())
                << "a win was missed";
        }
    }

    void checkTheCells() {
        const int count = player.cellCount();
        const auto opened = std::ssize(player.opened());
        const auto flagged = std::ssize(player.flagged());
        const auto mines = std::ssize(player.mines());
        const bool playing = player.text("Tidtagare") == "MorVask";
        // Before the first press there is nothing on the board, and the counter has its "av" form.
        // Any press, a flag too, starts the clock and leads to the checks below.
        if (playing && !player.clockRuns()) {
            EXPECT_EQ(opened + flagged + mines, 0);
            EXPECT_EQ(player.text("KnapparKvar"), "av " + std::to_string(count));
            return;
        }

        EXPECT_EQ(player.clockRuns(), playing);
        EXPECT_EQ(mines, nivaer[level].geAntalMinor());
        EXPECT_EQ(player.text("KnapparKvar"), std::to_string(count - opened - flagged));
        const bool won = !playing && player.shown("Bakgrund");
        for (int cell = 1; cell <= count; ++cell) {
            const RutaData state = player.window.geRutor()[cell];
            // A won board has each cell either open or a mine, never both and never neither.
            ASSERT_TRUE(!won || state.oppnad != state.mina) << "won with cell " << cell << " wrong";
            ASSERT_EQ(player.picture(cell), expectedPicture(cell, playing)) << "cell " << cell;
        }
    }

    Knappbild expectedPicture(int cell, bool playing) const {
        const RutaData state = player.window.geRutor()[cell];
        // Must come before the flags, because a mine replaces its flag once the game is over.
        if (state.mina && !playing) {
            return state.oppnad ? Knappbild::RodMina : Knappbild::Mina;
        }
        if (!state.oppnad) {
            return state.flagga ? Knappbild::Flagga : Knappbild::Tackt;
        }
        const int around = player.window.geMinor(cell);
        return around == 0 ? Knappbild::Oppnad : geSiffra(around);
    }

    void checkTheTopList() {
        const bool wasShown = std::exchange(listShown, player.shown("Utbox"));
        // Looks at the list only when it appears, so a list that stays up for many events counts
        // as one name.
        if (listShown && !wasShown) {
            ++namesEntered;
            std::vector<int> points;
            for (const std::string& line : player.topList()) {
                // The points follow the last space. Names may hold spaces and digits themselves,
                // as ": 7" does.
                points.push_back(std::stoi(line.substr(line.rfind(' '))));
            }
            EXPECT_EQ(points.size(), 10);
            EXPECT_TRUE(std::ranges::is_sorted(points, std::greater()));
        }
    }

    Player player;
    std::mt19937 dice;
    int level = 0;
    int nextLevel = 0;
    // Reveal pauses since the last ending was settled. Must be 0 again when a level is on.
    int revealSteps = 0;
    bool levelIsOn = true;
    bool listShown = false;
};

TEST_F(RandomPlay, NothingBreaksTheGame) {
    const int seed = setting("RANDOM_PLAY_SEED", 1);
    // Printed first, so that it is there even if a sanitizer ends the run.
    std::cout << "RANDOM_PLAY_SEED=" << seed << std::endl;
    play(seed, setting("RANDOM_PLAY_EVENTS", 20000));
    std::cout << events << " events (" << eventsInPauses << " in pauses), " << wins << " wins, "
              << losses << " losses, " << namesEntered << " names, up to level " << highestLevel + 1
              << '\n';

    // A run has to be long enough to meet a win, a loss and an entered name, or those paths would
    // go unchecked.
    EXPECT_GT(wins, 0);
    EXPECT_GT(losses, 0);
    EXPECT_GT(namesEntered, 0);
}

} // namespace
