// The built program itself, under Xvfb and Openbox, played with real pointer and key events.

#include "board/matt.h"
#include "tests/support/running_game.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

using Button = Desktop::Button;

QPoint centred(QSize size) {
    const QSize spare = Desktop::screenSize - size;
    return {spare.width() / 2, spare.height() / 2};
}

int countWhite(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixelColor(x, y) == Qt::white ? 1 : 0;
        }
    }
    return count;
}

/// Opens the covered cells from the bottom up, clear of the name entry, until one is a mine.
bool playUntilLost(const RunningGame& game) {
    for (int cell = 168; cell >= 1; --cell) {
        if (!game.shows(cell, Knappbild::Tackt)) {
            continue;
        }
        game.click(cell);
        if (!eventually([&] { return !game.shows(cell, Knappbild::Tackt); })) {
            return false;
        }
        if (game.shows(cell, Knappbild::RodMina)) {
            return true;
        }
    }
    return false;
}

TEST(RealDesktop, TheSplashComesFirstAndGoesOnceTheGameIsUp) {
    Desktop desktop;
    RunningGame game(desktop);
    ASSERT_TRUE(eventually([&] { return desktop.changes().size() >= 3; }));
    const Desktop::WindowId splash = desktop.changes().front().window;
    EXPECT_EQ(desktop.changes(),
              (std::vector<Desktop::Change>{{splash, true}, {game.window, true}, {splash, false}}));
    EXPECT_EQ(desktop.clientArea(splash), QRect(centred({500, 386}), QSize(500, 386)));
    EXPECT_EQ(game.close(), 0);
}

TEST(RealDesktop, TheWindowHasItsOuterSizeAndPlaceUnlessAThickFrameNeedsMore) {
    for (const auto frames : {Desktop::Frames::Thin, Desktop::Frames::Thick}) {
        Desktop desktop(frames);
        RunningGame game(desktop);
        const auto outer = [&] { return desktop.outerArea(game.window); };
        const auto fits = [&] {
            const QSize frame = outer().size() - desktop.clientArea(game.window).size();
            const QSize size =
                frames == Desktop::Frames::Thin ? QSize(404, 365) : QSize(395, 314) + frame;
            return outer() == QRect(centred(QSize(403, 436) + frame), size);
        };
        EXPECT_TRUE(eventually(fits)) << outer().x() << ", " << outer().y() << ", "
                                      << outer().width() << " x " << outer().height();
        EXPECT_EQ(game.close(), 0);
    }
}

TEST(RealDesktop, ALostGameLeadsThroughTheNameEntryToTheListAndLeavesNoTrace) {
    Desktop desktop;
    RunningGame game(desktop);

    for (const Knappbild next : {Knappbild::Flagga, Knappbild::Tackt, Knappbild::Flagga}) {
        game.click(20, Button::Right);
        ASSERT_TRUE(eventually([&] { return game.shows(20, next); }));
    }

    // A fresh start wipes out what the flags cost, so any first cell is enough for the list.
    game.click(matt::geTidtagare(nivaer[0]).center());
    ASSERT_TRUE(eventually([&] { return game.shows(20, Knappbild::Tackt); }));
    ASSERT_TRUE(playUntilLost(game));

    // The name box is white but for what is typed into it.
    const QRect nameBox = matt::namninmatning.translated((404 - 185) / 2, matt::enterName.y());
    const auto whiteInBox = [&] { return countWhite(game.grab(nameBox.adjusted(3, 3, -3, -3))); };
    const int boxArea = (nameBox.width() - 6) * (nameBox.height() - 6);
    ASSERT_TRUE(eventually([&] { return whiteInBox() > boxArea - 40; }));
    for (const char* letter : {"a", "n", "n", "a"}) {
        desktop.key(letter);
    }
    ASSERT_TRUE(eventually([&] { return whiteInBox() < boxArea - 100; }));

    // The list is white too. Its tenth line lies well below the name entry.
    const QRect tenthLine(93, 54 + 11 * 18, 217, 18);
    const int whiteBefore = countWhite(game.grab(tenthLine));
    desktop.key("Return");
    desktop.key("space");
    EXPECT_TRUE(eventually([&] { return countWhite(game.grab(tenthLine)) > whiteBefore + 30; }));
    EXPECT_LT(whiteInBox(), boxArea / 2);

    EXPECT_EQ(game.close(), 0);
    EXPECT_EQ(game.process->readAll().toStdString(), "");
    const QDir home(desktop.home());
    // Fontconfig keeps a cache here when the system's is stale. Only an empty .cache goes with it.
    QDir(home.filePath(".cache/fontconfig")).removeRecursively();
    home.rmdir(".cache");
    EXPECT_TRUE(home.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

} // namespace
