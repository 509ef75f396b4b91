/*
 * Judges the running program by its pixels. A cell's place is worked out from the first level's
 * data and moved to the window's client area, and the middle of what is grabbed there is compared
 * with a picture from disk. The constructor polls in this way until the board is drawn, and the
 * other methods rely on the window it found.
 */
#include "tests/support/running_game.h"

#include "board/matt.h"

#include <map>
#include <stdexcept>

namespace {

// The middle of a covered cell, a flag or a mine is opaque, so it can be compared exactly.
constexpr QRect middle(5, 8, 15, 13);

/// Read only once, since the screen is polled against it while the benchmark's clock runs.
const QImage& middleOf(Knappbild picture) {
    static std::map<Knappbild, QImage> known;
    QImage& image = known[picture];
    // A new key has just been given a null image. A picture that cannot be loaded stays null and
    // is tried again on the next call.
    if (image.isNull()) {
        const QString file =
            QString::asprintf("%s/cells/%02d.png", MORVASK_PICTURES, static_cast<int>(picture));
        // Comparing two QImages also compares their formats, so the picture must be in the one
        // that the grab has.
        image = QImage(file).copy(middle).convertToFormat(QImage::Format_RGB888);
    }
    return image;
}

QRect placeOf(int cell) {
    const NivaData& level = nivaer[0];
    return matt::geKnapp(level.geRutnat(), cell).translated(matt::geBrade(level).topLeft());
}

} // namespace

RunningGame::RunningGame(Desktop& desktop)
    : process(desktop.launch(MORVASK_PROGRAM)), desktop(desktop) {
    const bool drawn = eventually([&] {
        window = desktop.find("MorVask v0.99 beta");
        // The window comes first, as the grabs need it. Cells 1 and 168 are the first and last of
        // the board.
        return window != 0 && shows(1, Knappbild::Tackt) && shows(168, Knappbild::Tackt) &&
               shows(90, Knappbild::Tackt);
    });
    if (!drawn) {
        throw std::runtime_error("the game did not come up");
    }
}

QImage RunningGame::grab(QRect area) const {
    return desktop.grab(area.translated(desktop.clientArea(window).topLeft()));
}

bool RunningGame::shows(int cell, Knappbild picture) const {
    return grab(middle.translated(placeOf(cell).topLeft())) == middleOf(picture);
}

void RunningGame::click(QPoint point, Desktop::Button button) const {
    desktop.click(desktop.clientArea(window).topLeft() + point, button);
}

void RunningGame::click(int cell, Desktop::Button button) const {
    click(placeOf(cell).center(), button);
}

int RunningGame::close() {
    desktop.close(window);
    // A crashed process has finished too, so the exit status must be looked at as well.
    const bool exited = process->waitForFinished() && process->exitStatus() == QProcess::NormalExit;
    return exited ? process->exitCode() : -1;
}
