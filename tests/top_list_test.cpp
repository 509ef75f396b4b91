/*
 * Checks the top list as a bare `Topplista`, as the text of its labels and as pixels on the
 * screen. The tests with a window lose a game with a chosen score through `loseWith`, fill in the
 * name that is then asked for and push "Röj" to bring up the list. Entries last from game to game
 * within one `Player`, and some tests build on that.
 */
#include "board/core/topplista.h"
#include "tests/support/player.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

/// A list whose entries are named A, B, C and so on.
Topplista listOf(const std::vector<int>& points) {
    Topplista list;
    char name = 'A';
    for (const int each : points) {
        list.laggTill({{name++}, each});
    }
    return list;
}

std::string initials(const Topplista& list) {
    std::string letters;
    for (int place = 1; place <= 10; ++place) {
        // Free places carry the name "Namnet ej röjt", so they show up as N. An empty name would
        // have no front letter to take.
        letters += list[place].namn.front();
    }
    return letters;
}

/// Loses a fresh game with 140 points, less one for each tick.
void loseWith(Player& player, int points) {
    player.push("Tidtagare");
    player.startWithWall();
    player.open(1);
    // The flood from cell 1 opens 28 cells at 5 points each, which makes the 140. For 137 points
    // the loop ticks 3 times.
    for (int tick = points; tick < 140; ++tick) {
        player.tick();
    }
    player.lose();
}

void replaceName(Player& player, const QString& name) {
    // Pasting brings in the whole text at once, line breaks included, where `type` would send it
    // key by key. The name field must have the focus.
    QApplication::clipboard()->setText(name);
    QTest::keySequence(player.window.windowHandle(), QKeySequence::SelectAll);
    QTest::keySequence(player.window.windowHandle(), QKeySequence::Paste);
}

/// Puts `name` first on the list, with 137 points.
void showListWith(Player& player, const QString& name) {
    loseWith(player, 137);
    replaceName(player, name);
    player.push("Röj");
    // Lets pending events be handled before the pixels are looked at.
    QApplication::processEvents();
}

/// The list's letters alone, without their shadow or the board.
QImage lettersOfList(const Player& player) {
    QWidget& list = player.find("Utbox");
    QImage letters(list.size(), QImage::Format_ARGB32);
    letters.fill(Qt::transparent);
    // With no render flags, neither the background nor child widgets are drawn, so everything but
    // the label's own text stays transparent.
    list.render(&letters, {}, {}, {});
    return letters;
}

std::vector<QPoint> solidPixels(const QImage& image) {
    std::vector<QPoint> pixels;
    // Goes column by column, so the last pixel of the result lies in the rightmost column that has
    // one. The test of the line's ends relies on this order.
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixelColor(x, y).alpha() == 255) {
                pixels.emplace_back(x, y);
            }
        }
    }
    return pixels;
}

TEST(TopList, ANewEntryGoesBehindItsEqualsAndRotatesTheRunsBelow) {
    EXPECT_EQ(initials(listOf({100, 50, 50, 50})), "ABCDNNNNNN");
    // E with 60 takes place 2 from B. B moves behind its equal C to place 4, and D, alone with its
    // 30, moves from there to place 5.
    EXPECT_EQ(initials(listOf({100, 50, 50, 30, 60})), "AECBDNNNNN");
    EXPECT_EQ(initials(listOf({9, 8, 7, 6, 5, 4, 3, 1, 1, 1, 2})), "ABCDEFGKIJ");
    EXPECT_EQ(initials(listOf({9, 8, 7, 6, 5, 4, 3, 1, 1, 1, 1})), "ABCDEFGHIJ");
}

TEST(TopList, KnowsThePlaceThatAnEntryWillTake) {
    const Topplista list = listOf({100, 80, 60, 40, 20});
    EXPECT_EQ(list.gePlats(101), 1);
    EXPECT_EQ(list.gePlats(70), 3);
    // An equal score goes behind the 60 already in place 3. A score of 0 gets no place, since the
    // free places hold 0 themselves.
    EXPECT_EQ(list.gePlats(60), 4);
    EXPECT_EQ(list.gePlats(1), 6);
    EXPECT_EQ(list.gePlats(0), std::nullopt);
}

TEST(TopList, IsWhiteWithABlackRimAllRoundOnEveryDesktop) {
    for (const QColor desktop : {Qt::white, Qt::darkBlue}) {
        Player player;
        QPalette palette(desktop);
        // The letters must come out white even though this palette colour is not.
        palette.setColor(QPalette::HighlightedText, Qt::gray);
        player.window.setPalette(palette);
        showListWith(player, QString(30, u'W')); // Runs into the label's right edge.

        const QImage letters = lettersOfList(player);
        const QImage screen = player.screen();
        const QPoint corner = player.place("Utbox").topLeft();
        // Without any letters, the loop below would pass with nothing checked.
        ASSERT_GT(solidPixels(letters).size(), 500);
        for (const QPoint pixel : solidPixels(letters)) {
            ASSERT_EQ(screen.pixel(corner + pixel), qRgb(255, 255, 255));
            for (const QPoint step : {QPoint(-2, 0), {2, 0}, {0, -2}, {0, 2}}) {
                const QPoint rim = pixel + step;
                // Partly transparent pixels are the soft edges of letters and are passed over. A
                // point outside the label still has to be black.
                if (!letters.valid(rim) || letters.pixelColor(rim).alpha() == 0) {
                    ASSERT_EQ(screen.pixel(corner + rim), qRgb(0, 0, 0))
                        << rim.x() << ", " << rim.y();
                }
            }
        }
    }
}

TEST(TopList, ALineBeginsWithItsPlaceAndEndsWithItsPointsWhateverTheName) {
    const auto endsOfLine = [](const QString& name) {
        Player player;
        showListWith(player, name);
        EXPECT_EQ(player.topList().at(0), "1   " + name.toStdString() + ": 137");
        // Cuts out the list's first entry, over the full 217 pixels of the label's width.
        const QImage line = lettersOfList(player).copy(0, 39, 217, 18);
        const int end = solidPixels(line).back().x();
        // The first 16 columns hold the place, and the 25 that end at the rightmost solid pixel
        // hold the points. Measuring from that pixel makes names of different widths comparable.
        return std::pair(line.copy(0, 0, 16, 18), line.copy(end - 24, 0, 25, 18));
    };
    const auto expected = endsOfLine("Åsa");
    // Overrides the direction; ends an isolate first; leaves one open.
    const QChar backwards(0x202E);
    for (const QString& name :
         {QString("שלום"), QString("سلام: 5"), backwards + QString("Åsa"),
          QChar(0x2069) + QString(backwards) + "Åsa", QChar(0x2067) + QString("שלום")}) {
        EXPECT_TRUE(endsOfLine(name) == expected) << name.toStdString();
    }
}

TEST(NameEntry, ALostGameLeadsThroughItToTheShownList) {
    Player player;
    loseWith(player, 57);
    EXPECT_EQ(player.text("GrattisMsg"),
              "Du vet hur man tar fram bomber! Med dina 57 poäng har du nått 1-platsen på listan!");
    player.type("Åsa");
    player.push("Röj");

    std::string expected = "Toppröjare\r\r1   Åsa: 57\r";
    for (int place = 2; place <= 10; ++place) {
        expected += std::to_string(place) + "   Namnet ej röjt: 0\r";
    }
    EXPECT_EQ(player.text("Utbox"), expected);
    EXPECT_EQ(player.text("UtboxSkugga"), expected);
    EXPECT_EQ(player.place("Utbox"), QRect(93, 54, 217, 257));
    // The shadow lies one pixel further right and down than the list.
    EXPECT_EQ(player.place("UtboxSkugga"), QRect(94, 55, 217, 257));
    EXPECT_TRUE(player.shown("Utbox") && player.shown("UtboxSkugga"));
    EXPECT_FALSE(player.shown("EnterName"));

    player.click(player.place("Utbox").center());
    EXPECT_TRUE(player.clockRuns()) << "a press goes through the list to the board";
    EXPECT_FALSE(player.shown("Utbox") || player.shown("UtboxSkugga"));
}

TEST(NameEntry, AnnouncesThePlaceThatTheEntryGetsAndRemembersTheName) {
    Player player;
    // The field still holds the previous name, so each x is added to it and the fourth entry reads
    // xxxx.
    for (const int points : {100, 50, 50, 50}) {
        loseWith(player, points);
        player.type("x");
        player.push("Röj");
    }
    EXPECT_THAT(player.text("GrattisMsg"), HasSubstr("nått 4-platsen"));
    EXPECT_EQ(player.topList().at(3), "4   xxxx: 50");

    for (int place = 5; place <= 10; ++place) {
        // Nothing is typed from here on, so the remembered xxxx is entered again, each time behind
        // its equals.
        loseWith(player, 50);
        player.push("Röj");
    }
    EXPECT_THAT(player.text("GrattisMsg"), HasSubstr("nått 10-platsen"));
    EXPECT_EQ(player.topList().at(9), "10   xxxx: 50");
}

TEST(NameEntry, EnterOnlyMovesTheFocusEvenWhenHeldDown) {
    for (const Qt::Key confirm : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        Player player;
        loseWith(player, 1);
        player.key(Qt::Key_Return);
        ASSERT_TRUE(player.find("Röj").hasFocus());
        // The last argument marks the press as an auto-repeat, as sent by a Return that is still
        // held down.
        QTest::simulateEvent(&player.find("Röj"), true, Qt::Key_Return, {}, "\r", true);
        EXPECT_TRUE(player.shown("EnterName"));

        player.key(confirm);
        // No name was typed, and an empty one is accepted.
        EXPECT_EQ(player.topList().at(0), "1   : 1");
    }
}

TEST(NameEntry, EnterMarksTheFocusAsTabDoes) {
    const auto buttonAfter = [](Qt::Key key) {
        Player player;
        loseWith(player, 1);
        player.key(key);
        return player.find("Röj").grab().toImage();
    };
    EXPECT_EQ(buttonAfter(Qt::Key_Return), buttonAfter(Qt::Key_Tab));
}

TEST(NameEntry, SurvivesAPressOnItWhileTheLosingPressIsStillHeld) {
    Player player;
    player.startWithWall();
    player.open(1);
    const QPoint mine = player.middleOf(35);
    // Sent directly, because `click` would let go of the button before the next press.
    QTest::mousePress(player.window.windowHandle(), Qt::LeftButton, {}, mine);
    ASSERT_TRUE(player.shown("EnterName") && player.place("EnterName").contains(mine));
    player.click(mine, Qt::RightButton);
    QTest::mouseRelease(player.window.windowHandle(), Qt::LeftButton, {}, mine);
    EXPECT_TRUE(player.shown("EnterName"));
}

TEST(NameEntry, TakesPressesItselfButOneOnTheBoardDropsIt) {
    Player player;
    loseWith(player, 100);
    player.push("GrattisMsg");
    player.click(player.place("EnterName").bottomRight(), Qt::RightButton);
    EXPECT_TRUE(player.shown("EnterName"));

    player.flag(168);
    EXPECT_FALSE(player.shown("EnterName"));
    // With 0 points there is no place to win, so no name is asked for.
    loseWith(player, 0);
    EXPECT_FALSE(player.shown("EnterName"));
    loseWith(player, 10);
    // The 100 points were dropped along with the form, so 10 are enough for the first place.
    EXPECT_THAT(player.text("GrattisMsg"), HasSubstr("nått 1-platsen"));
}

TEST(NameEntry, AnyNameIsShownAsTypedAndStaysOnItsOwnLine) {
    const QString endless(40000, u'W');
    // These would give themselves away if the name were read as rich text, as a pattern with
    // placeholders or as several lines. The field keeps line breaks as pasted, while the list
    // shows them as spaces.
    const std::vector<std::pair<QString, QString>> typedAndShown{
        {" <b>&amp; %1 %2", " <b>&amp; %1 %2"},
        {"日本 שלום 🙂", "日本 שלום 🙂"},
        {"a\rb\nc\u2028d", "a b c d"},
        {endless, endless},
    };
    QImage otherLines;
    for (const auto& [typed, shown] : typedAndShown) {
        Player player;
        loseWith(player, 140);
        replaceName(player, typed);
        EXPECT_EQ(player.text("Namninmatning"), typed.toStdString());
        player.push("Röj");
        EXPECT_EQ(player.topList().at(0), "1   " + shown.toStdString() + ": 140");

        // Leaves out the top 60 pixels, with the title and the first entry. A name that wrapped
        // would push the other lines down and change this picture, which the first round sets for
        // the rest.
        const QImage below =
            player.window.grab(player.place("Utbox").adjusted(0, 60, 0, 0)).toImage();
        if (otherLines.isNull()) {
            otherLines = below;
        }
        EXPECT_EQ(below, otherLines);
    }
}

} // namespace
