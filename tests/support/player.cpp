/*
 * Plays a real window with Qt's test events, while time, chance and pauses come from the fixture's
 * own members. Mouse presses go through `click`, which notes the held button so that `release` can
 * end the press, even if a hook running inside a pause presses again before the first press has
 * returned. `win` and `lose` read the window's cells, numbered from 1, to choose what to press.
 */
#include "tests/support/player.h"

#include <QScreen>
#include <QTest>

#include <cmath>
#include <stdexcept>
#include <utility>

namespace {

Cells select(int last, const std::function<bool(int)>& wanted) {
    Cells cells = range(1, last);
    std::erase_if(cells, std::not_fn(wanted));
    return cells;
}

} // namespace

Cells range(int first, int last, const Cells& more) {
    Cells cells;
    for (int cell = first; cell <= last; ++cell) {
        cells.push_back(cell);
    }
    cells.insert(cells.end(), more.begin(), more.end());
    return cells;
}

Player::Player() {
    // Only `tick` may move the clock, however slow the machine is.
    timer.setInterval(std::chrono::hours(24));
    window.show();
    if (!QTest::qWaitForWindowActive(&window)) {
        throw std::runtime_error("the game window did not come up");
    }
}

// Runs while `window` is being initialised. The members that the hooks use are declared before it,
// so they already exist if its constructor calls one. The hooks keep `this`, so the player must
// stay where it is.
Omvarld Player::world() {
    return {
        .tidPaDygnet = [this] { return timeOfDay; },
        .nyttSlumpfro = [this] { ++seedings; },
        .slumptal =
            [this] {
                if (draws.empty()) {
                    // `chance` gives 32 bits, and scaling them by 2^-32 yields a number from 0 up
                    // to, but not including, 1.
                    return std::ldexp(static_cast<double>(chance()), -32);
                }
                const double next = draws.front();
                draws.pop_front();
                return next;
            },
        .Sleep =
            [this](std::chrono::milliseconds length) {
                pauses.push_back(length);
                if (duringPause) {
                    duringPause();
                }
            },
    };
}

void Player::draw(const Cells& cells) {
    for (const int cell : cells) {
        // Aims at the middle of the cell's share of 0 to 1, away from rounding at its edges: with
        // 168 cells, cell 29 becomes 28.5 / 168, about 0.1696.
        draws.push_back((cell - 0.5) / cellCount());
    }
}

void Player::startWithWall() {
    draw(range(29, 42, {166, 167, 168}));
    click(middleOf(1), Qt::MiddleButton);
}

void Player::click(QPoint inWindow, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    // In the middle of a flood, the press that started it has not been let go of yet.
    release();
    // Noted before the press is sent, since handling it may run `duringPause` and come back here.
    heldButton = button;
    heldAt = inWindow;
    QTest::mousePress(window.windowHandle(), button, modifiers, inWindow);
    release();
}

void Player::release() {
    // Cleared before the event goes out, so that a nested call cannot release the button twice.
    if (const auto button = std::exchange(heldButton, Qt::NoButton); button != Qt::NoButton) {
        // The press may have started a level with a smaller window.
        const QPoint at = window.rect().contains(heldAt) ? heldAt : QPoint(1, 1);
        QTest::mouseRelease(window.windowHandle(), button, {}, at);
    }
}

void Player::key(Qt::Key key) {
    QTest::keyClick(window.windowHandle(), key);
}

void Player::type(const QString& text) {
    // Goes by code point, so that an emoji arrives as one key event and not as two surrogates.
    for (const char32_t character : text.toUcs4()) {
        QTest::sendKeyEvent(QTest::Click, window.windowHandle(), Qt::Key_A,
                            QString::fromUcs4(&character, 1), {});
    }
}

void Player::tick() {
    if (clockRuns()) {
        QMetaObject::invokeMethod(&timer, "timeout");
    }
}

void Player::win() {
    for (int cell = 1; cell <= cellCount(); ++cell) {
        // Looked up afresh for each cell, because one press can flood open many later ones.
        if (const RutaData state = window.geRutor()[cell]; !state.mina && !state.oppnad) {
            open(cell);
        }
    }
}

void Player::lose() {
    // The mine with the highest number, 168 after `startWithWall`. The board must have at least
    // one.
    open(mines().back());
}

QImage Player::screen() const {
    return window.screen()->grabWindow(window.winId()).toImage();
}

std::string Player::text(const char* control) const {
    return find(control).property("text").toString().toStdString();
}

QRect Player::place(const char* control) const {
    const QWidget& widget = find(control);
    return {widget.mapTo(&window, QPoint()), widget.size()};
}

QPoint Player::middleOf(int cell) const {
    return images.pos() + images[cell].yta.center();
}

Cells Player::visibleCells() const {
    return select(1000, [&](int cell) { return images[cell].synlig; });
}

Cells Player::cellsShowing(Knappbild picture) const {
    return select(1000,
                  [&](int cell) { return images[cell].synlig && images[cell].bild == picture; });
}

std::vector<std::string> Player::topList() const {
    std::vector<std::string> lines;
    // Splitting gives the title, an empty line and then the entries, so the ten wanted begin at
    // index 2.
    for (const QString& line : find<QLabel>("Utbox").text().split('\r').mid(2, 10)) {
        lines.push_back(line.toStdString());
    }
    return lines;
}

Cells Player::cellsWith(CellState state) const {
    return select(cellCount(), [&](int cell) { return window.geRutor()[cell].*state; });
}
