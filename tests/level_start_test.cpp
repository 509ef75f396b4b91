/*
 * Checks what a level looks like before its first move, on opening and after a restart, and
 * whether everything has room. The window is compared with fixed places, texts and an image of
 * itself, the size calculation with thin and thick frames, the controls with their longest texts,
 * and the built-in pictures with the sizes that the levels expect.
 */
#include "board/core/nivaer.h"
#include "board/matt.h"
#include "board/texter.h"
#include "tests/support/player.h"

#include <gmock/gmock.h>

namespace {

using testing::IsEmpty;

TEST(LevelStart, TheWindowOpensOnTheFirstLevel) {
    const Player player;
    EXPECT_EQ(player.window.windowTitle().toStdString(), "MorVask v0.99 beta");
    EXPECT_EQ(player.text("Klocka"), "00:00");
    EXPECT_EQ(player.text("Points"), "17 minor");
    EXPECT_EQ(player.text("KnapparKvar"), "av 168");
    EXPECT_EQ(player.text("Tidtagare"), "MorVask");
    EXPECT_EQ(player.place("Tidtagare"), QRect(322, 2, 73, 33));
    EXPECT_TRUE(player.find("Tidtagare").hasFocus());
    EXPECT_EQ(player.middleOf(1), QPoint(2 + 12, 32 + 14));
    // Columns are 26 pixels apart, rows 23, and even rows start 13 further right. Cell 168 is the
    // 14th of row 12, so its picture starts at 2 + 13 + 13 * 26 = 353 and 32 + 11 * 23 = 285.
    EXPECT_EQ(player.middleOf(168), QPoint(353 + 12, 285 + 14));
    EXPECT_FALSE(player.clockRuns());
    EXPECT_FALSE(player.shown("EnterName") || player.shown("Utbox"));
}

TEST(LevelStart, ARestartLeavesNothingOfTheGameBefore) {
    Player player;
    // The button ends at y = 34, so the image starts right below it and leaves out the row with
    // the button.
    const QRect belowButton(2, 35, 400, 312);
    // Taken before the first move, as this is what the restart has to bring back pixel by pixel.
    const QImage fresh = player.window.grab(belowButton).toImage();
    player.startWithWall();
    player.open(1);
    player.flag(100);
    player.timeOfDay = 9;
    player.tick();

    player.push("Tidtagare");
    EXPECT_EQ(player.window.grab(belowButton).toImage(), fresh);
    EXPECT_THAT(player.mines(), IsEmpty());
    EXPECT_EQ(player.text("Klocka"), "00:00");
    EXPECT_FALSE(player.clockRuns());

    // Cell 100 was flagged before the restart. Had that flag survived, this press would remove it
    // and the counter would say 168. The -5 also shows that the old points are gone.
    player.flag(100);
    EXPECT_EQ(player.text("KnapparKvar"), "167");
    EXPECT_EQ(player.text("Points"), "-5");
}

TEST(LevelStart, OnlyAFrameThatWouldCutOffACellOrTheButtonMakesTheWindowGrow) {
    const QMargins thin{1, 20, 1, 5};
    const QMargins thick{5, 42, 5, 5};
    for (const NivaData& level : nivaer) {
        // geInre gives the size within the frame. Adding the frame again must give the usual outer
        // size, which a thin frame leaves as it is.
        EXPECT_EQ(matt::geFonster(level).geInre(thin).grownBy(thin),
                  QSize(level.bredd + 4, level.hojd + 50));
    }
    // The button needs one more pixel on both levels; the second also needs ten for its last row.
    EXPECT_EQ(matt::geFonster(nivaer[0]).geInre(thick), QSize(395, 365 - 47));
    EXPECT_EQ(matt::geFonster(nivaer[10]).geInre(thick), QSize(208, 613));
}

TEST(LevelStart, TheLongestTextsFitTheirControls) {
    const Player player;
    const std::vector<std::pair<const char*, QString>> longest{
        {"Klocka", "00:00"},
        {"Points", "62 minor"},
        {"Points", "-32768"},
        {"KnapparKvar", "av 352"},
        {"Tidtagare", "Nästa nivå"},
        {"Röj", "Röj!"},
        {"GrattisMsg", texter::gratulation(14920, 10)},
        {"Utbox", texter::topplista({}).trimmed().replace('\r', '\n')},
    };
    for (const auto& [name, text] : longest) {
        const QWidget& control = player.find(name);
        // A control without a wordWrap property gives an invalid variant, which reads as false, so
        // its text is measured without wrapping.
        const int wrap = control.property("wordWrap").toBool() ? Qt::TextWordWrap : 0;
        const QFontMetrics metrics = control.fontMetrics();
        // The rectangle only guides the wrapping. The result may be larger than the control, and
        // that is how a text that does not fit is found.
        const QRect needed = metrics.boundingRect(control.rect(), wrap, text);
        EXPECT_LE(needed.width(), control.width()) << name;
        // The clock's digits reach no lower than their baseline.
        const int unused = name == std::string("Klocka") ? metrics.descent() : 0;
        EXPECT_LE(needed.height() - unused, control.height()) << name;
    }
}

TEST(LevelStart, EveryPictureIsBuiltInAtItsSize) {
    const std::vector<QImage> levels = bilder::laddaBakgrundsbilder();
    ASSERT_EQ(levels.size(), nivaer.size());
    for (const NivaData& level : nivaer) {
        const QImage& picture = levels[level.bild];
        // Levels find their picture by index. Picture 13 is 500 high whatever the height of the
        // level that shows it.
        EXPECT_EQ(picture.size(), QSize(level.bredd, level.bild == 13 ? 500 : level.hojd));
    }

    const std::vector<QImage> cells = bilder::laddaKnappbilder();
    ASSERT_EQ(cells.size(), 13);
    for (const QImage& picture : cells) {
        EXPECT_EQ(picture.size(), QSize(25, 29));
        // This pixel lies outside the hexagon, so it has to be transparent to let the neighbouring
        // cell or the background show.
        EXPECT_EQ(picture.pixelColor(2, 2).alpha(), 0);
    }

    const QImage splash = bilder::laddaSplash();
    EXPECT_EQ(splash.size(), QSize(480, 363));
    // Made in the splash's own format, so that the comparison depends on the colours alone.
    QImage ground(121, 33, splash.format());
    ground.fill(QColor(192, 192, 192));
    EXPECT_EQ(splash.copy(280, 184, 121, 33), ground) << "the version's place must be empty";

    EXPECT_THAT(bilder::laddaIkon().availableSizes(),
                testing::IsSupersetOf({QSize(16, 16), QSize(32, 32)}));
}

} // namespace
