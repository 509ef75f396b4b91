#include "board/matt.h"
#include "startup/datatyper.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

/// Runs the program, wins its first level and closes the window in the first pause in which the
/// button has this caption. The process fails if it outlives that.
void closeDuring(const QString& caption) {
    const Datatyper::Program program = Datatyper::Main();
    Spelplan& game = *program.spelplan;
    ASSERT_TRUE(QTest::qWaitFor([&] { return program.splashscreen->isHidden(); }, 30000));

    // The presses bypass the event loop, so this timer gets a turn only within the game's pauses.
    QTimer closer;
    closer.callOnTimeout([&] {
        if (game.findChild<QPushButton*>("Tidtagare")->text() == caption) {
            game.close();
            std::_Exit(EXIT_FAILURE);
        }
    });
    QTimer player;
    player.callOnTimeout([&] {
        player.stop();
        closer.start();
        const auto& board = dynamic_cast<Tryckyta&>(*game.findChild<QWidget*>("Klickyta"));
        for (int cell = 1; cell <= 168; ++cell) {
            if (!game.geRutor()[cell].mina) {
                board.vidTryck(Qt::LeftButton, matt::geKnapp(nivaer[0].geRutnat(), cell).center());
            }
        }
        std::_Exit(EXIT_FAILURE);
    });
    player.start();
    QApplication::exec();
}

TEST(Splash, ShowsItsPicture) {
    Splashscreen splash;
    const QRect aboveVersion(0, 0, 480, 184);
    EXPECT_EQ(splash.grab(aboveVersion.translated(8, 8)).toImage(),
              bilder::laddaSplash().copy(aboveVersion).convertToFormat(QImage::Format_RGB32));
}

TEST(Closing, EndsTheProgramInTheMiddleOfAFloodOrAReveal) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(closeDuring("MorVask"), testing::ExitedWithCode(EXIT_SUCCESS), "");
    EXPECT_EXIT(closeDuring("Yay!"), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

} // namespace
